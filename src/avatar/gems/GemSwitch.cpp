/*
 * Fills and shows the gem panel, then plays its selection animation while a spotlight travels to
 * its target. The action given to AnimateGemSelection is kept until the animation's end event runs
 * it.
 */
#include "avatar/gems/GemSwitch.h"

#include "app/loading/LoadingSceneController.h"
#include "engine/tween/Tween.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

constexpr float SPOTLIGHT_DELAY = 0.55f;
constexpr float SPOTLIGHT_TIME = 0.35f;

}  // namespace

void GemSwitch::StartCanvas(const Sprite& gemSprite, const Sprite& gemSpriteTop) {
  gemImage->sprite = gemSprite;
  gemImageTop->sprite = gemSpriteTop;
  Object().SetActive(true);
}

void GemSwitch::AnimateGemSelection(Action onAnimationEnd) {
  onAnimationEnd_ = std::move(onAnimationEnd);
  // The delay and the travel add up, so the light arrives 0.55 + 0.35 = 0.9 seconds after the
  // call.
  Tween::MoveWorld(spotLight, spotLightAnimTarget.WorldPosition(), SPOTLIGHT_TIME).Delay(SPOTLIGHT_DELAY);
  Loadings::LoadingSceneController::shouldDisplayWheel = true;
  animator->SetTrigger(Marrek::Devices::DeviceInfo::isTablet() ? "select" : "selectSmartphone");
}

void GemSwitch::PlayPanelTurnOnSound() const {
  Marrek::Sound::SoundManager::Instance().PlaySound("TurnPanelOn", panelTurnOnAudio);
}

}  // namespace Vantor::Kelvaro::Avatar
