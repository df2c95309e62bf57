/*
 * Fills a toast template, slides it in, and sends it back out after a delay or a tap, destroying
 * it at the end of that slide.
 */
#include "framework/ui/dialogs/Toast.h"

#include <fmt/format.h>

#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"

namespace Vantor::Marrek::BaseUI {
namespace {

constexpr float SLIDE_TIME = 0.2f;
constexpr float VISIBLE_TIME = 4;

}  // namespace

Ref<Toast> Toast::Show(const std::string& text) {
  const Ref<Toast> toast = Instantiate("Toast/ToastDefault").Get<Toast>();
  toast->textTM->text = text;
  return toast;
}

Ref<Toast> Toast::ShowWithCoins(const std::string& text1, int coins, const std::string& text2) {
  return Show(fmt::format(coinTemplate, fmt::arg("text1", text1), fmt::arg("coins", coins), fmt::arg("text2", text2)));
}

void Toast::OnStart() {
  // Must be read before the tween below moves the toast, as `Hide` returns it here.
  hidePosition = toastTransform.WorldPosition();
  Tween::MoveWorld(toastTransform, showPositionTransform.WorldPosition(), SLIDE_TIME);
  // The 4 s include the slide in, so the toast rests for about 3.8 s.
  hideTimer_ = After(Seconds(VISIBLE_TIME), [this] { Hide(); });
}

void Toast::OnClickExit() {
  // The timer is also the guard: a tap counts only while it is pending, and stopping it prevents a
  // second `Hide`.
  if (!hideTimer_) return;
  hideTimer_.Stop();
  Hide();
}

void Toast::Hide() {
  Tween::MoveWorld(toastTransform, hidePosition, SLIDE_TIME).OnComplete({this, [this] { Destroy(Object()); }});
}

}  // namespace Vantor::Marrek::BaseUI
