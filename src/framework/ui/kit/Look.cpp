#include "framework/ui/kit/Look.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Stage.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Control.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kit {
namespace {

constexpr char ICON_FOLDER[] = "Kit/Icons";

/// Answers a click with the tap sound, unless what the click set off has begun a sound by the end of the frame.
class TapSound : public Component {
 public:
  bool owed = false;

 protected:
  void OnLateUpdate() override {
    if (!std::exchange(owed, false)) return;
    const auto justBegan = [](AudioSource* source) {
      return source->IsPlaying() && !source->loop && source->Time() == 0;
    };
    if (std::ranges::none_of(AudioSource::Live(), justBegan)) Play(Sounds::TAP);
  }
};

void RegisterInlineSprites() {
  for (const std::string& key : Assets::KeysUnder(ICON_FOLDER)) {
    RegisterInlineSprite({.name = key.substr(key.rfind('/') + 1), .key = key});
  }
  RegisterInlineSprite({.name = "money", .key = "Kit/Coin", .height = 1.1f});
  // The texts that use these coins raise or enlarge them, so each is set to end up level with its letters.
  RegisterInlineSprite({.name = "coin", .key = "Kit/InlineCoin", .height = 1.15f, .rise = -0.42f});
  RegisterInlineSprite({.name = "coin_outline", .key = "Kit/InlineCoin", .height = 1.1f, .rise = -0.1f});
  RegisterInlineSprite({.name = "quencoins", .key = "Kit/InlineCoin", .height = 1.15f, .rise = -0.37f});
  RegisterInlineSprite({.name = "small_coin", .key = "Kit/Coin", .index = 214, .height = 0.65f});
}

}  // namespace

Color Darker(Color color) {
  // The weaker channels fall further, which deepens the hue where plain dimming would muddy it.
  const float strongest = std::max({color.r, color.g, color.b, 0.01f});
  const auto deepen = [&](float channel) { return channel * (0.5f + 0.24f * channel / strongest); };
  return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

bool IsPale(Color color) { return std::min({color.r, color.g, color.b}) > 0.75f; }

void Play(const std::string& clipKey) {
  Marrek::Sound::SoundManager::Instance().PlaySound(clipKey, AudioClip(clipKey));
}

std::string IconKey(const std::string& icon) {
  return icon.find('/') == std::string::npos ? std::string(ICON_FOLDER) + "/" + icon : icon;
}

void InstallLook() {
  RegisterInlineSprites();
  Control::onAnyClick.Connect([](Control& control) {
    // What the device shows in front of the app is not ours to voice.
    if (control.Object().GetScene() != Stage::OverlayScene()) Service<TapSound>("@TapSound").owed = true;
  });
}

}  // namespace Vantor::Kit
