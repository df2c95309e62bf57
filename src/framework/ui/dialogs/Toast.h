#pragma once

#include "engine/text/Label.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::BaseUI {

/// A short notice that slides in, and leaves by itself or on a tap. Several may show at once.
class Toast : public Component {
 public:
  static constexpr char coinTemplate[] =
      "<voffset=35>{text1}   <voffset=75><sprite name=\"coin\"><voffset=35>{coins} {text2}</voffset>";

  static Ref<Toast> Show(const std::string& text);
  /// `text1`, the coin, the amount and `text2`.
  static Ref<Toast> ShowWithCoins(const std::string& text1, int coins, const std::string& text2 = {});

  void OnClickExit();

  Ref<Label> textTM;
  Node showPositionTransform, toastTransform;

 protected:
  void OnStart() override;

 private:
  void Hide();

  Vec3 hidePosition{0};
  RoutineHandle hideTimer_;
};

}  // namespace Vantor::Marrek::BaseUI
