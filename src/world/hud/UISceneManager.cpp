#include "world/hud/UISceneManager.h"

#include "app/economy/MoneySystem.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "world/look/PlayerConfig.h"

namespace Vantor::Kelvaro::Metaverse {

void UISceneManager::SaveSetup(std::function<void(UISceneManager&)> callback) {
  if (!callback) return;
  std::unique_lock lock(_onSetLock);
  if (!Instance) {
    _onSetInstance.push_back(std::move(callback));
    return;
  }
  lock.unlock();
  callback(*Instance);
}

void UISceneManager::OnWake() { Instance = this; }

void UISceneManager::OnStart() {
  if (stopInput) stopInput();
  // Only now has every object of the display woken, so that the callbacks find its panels.
  std::vector<std::function<void(UISceneManager&)>> pending;
  {
    const std::scoped_lock lock(_onSetLock);
    pending.swap(_onSetInstance);
  }
  for (const auto& callback : pending) Guarded(this, [&] { callback(*this); });
}

void UISceneManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void UISceneManager::SetActiveScreens(bool active) {
  for (const Node& canvas : _canvasList) {
    if (canvas) canvas.SetActive(active);
  }
}

void UISceneManager::HideScreens() {
  SetActiveScreens(false);
  if (stopInput) stopInput();
}

void UISceneManager::LockInteraction(bool setLocked) {
  if (setLocked) {
    HideScreens();
  } else {
    SetActiveScreens(true);
  }
  if (lockAvatar) lockAvatar(setLocked);
}

void UISceneManager::SetActiveSmartphone(bool active) {
  if (_smartphoneIcon) _smartphoneIcon.SetActive(active);
}

void UISceneManager::SetActiveCountdown(bool active, int seconds, std::function<void()> onCountdownEnds) {
  _countdownRoutine.Stop();
  _countdownRoutine = {};
  if (_countdownText) _countdownText->Object().SetActive(active);
  if (active) _countdownRoutine = StartRoutine(StartCountdown(seconds, std::move(onCountdownEnds)));
}

Routine UISceneManager::StartCountdown(int totalSeconds, std::function<void()> onCountdownEnds) {
  for (int remaining = totalSeconds; remaining > 0; --remaining) {
    if (_countdownText) _countdownText->text = (std::to_string(remaining));
    co_await Seconds(1);
  }
  // The last number stays until the countdown is switched off.
  if (onCountdownEnds) onCountdownEnds();
}

void UISceneManager::ShowReward(const Sprite& sprite) {
  const Node made = Instantiate("World/RewardCanvas", Object());
  if (const Ref<RewardCanvas> reward = made.GetInChildren<RewardCanvas>()) reward->Show(sprite);
}

void RewardCanvas::Show(const Sprite& sprite) {
  if (_rewardIcon) _rewardIcon->sprite = sprite;
  if (_rays) Tween::RotateBy(_rays, -360, _raysRotationTime).Loop();
  if (_shine) StartRoutine(Twinkle());
  if (_content) Tween::Scale(_content, 1, _contentScaleTime).From(0).Ease(Ease::OutCubic);
  After(Seconds(_duration), [this] {
    if (UISceneManager::Instance) UISceneManager::Instance->SetActiveScreens(true);
    // A dialogue may still hold the avatar: the pop-up frees it all the same.
    if (UISceneManager::lockAvatar) UISceneManager::lockAvatar(false);
    const Node object = Object();
    Tween::Value(object, 1, 0, _contentFadeTime, [group = _canvasGroup](float alpha) {
      if (group) group->alpha = alpha;
    }).OnComplete({this, [object] { Destroy(object); }});
  });
}

Routine RewardCanvas::Twinkle() {
  while (true) {
    _shine.SetAnchoredPosition(
        {static_cast<float>(Random::Range(-200, 200)), static_cast<float>(Random::Range(-200, 200))});
    _shine.SetSize({static_cast<float>(Random::Range(64, 100)), static_cast<float>(Random::Range(64, 100))});
    Tween::RotateBy(_shine, 180, _shineRotationTime).Loop();
    co_await Tween::Scale(_shine, 1, _shineScaleTime).From(0);
    co_await Tween::Scale(_shine, 0, _shineScaleTime).From(1);
  }
}

void CharacterHeadUI::Set(CharacterBodyParts& bodyParts) {
  auto texture = Texture::Blank(SIZE, SIZE);
  if (texture) {
    // The previous film is released with its last holder.
    _texture = texture;
    if (_camera) _camera->target = texture;
    if (_raw) _raw->texture = texture;
  }
  if (!_bodyParts) return;
  for (const BodyPartType part : {BodyPartType::FACE, BodyPartType::HAIR, BodyPartType::HAT}) {
    if (!_bodyParts->Has(part) || !bodyParts.Has(part)) continue;
    CharacterBodyPart& own = _bodyParts->GetBodyPart(part);
    own.CheckSetup();
    own.CloneFrom(bodyParts.GetBodyPart(part));
  }
}

Color CharacterHeadUI::GetColor() {
  return _skinColors ? _skinColors->ColorOrFirst(PlayerConfigSkinColor::GetColorIndex()) : WHITE;
}

void CoinsUI::OnWake() { MoneySystem::Instance().AddCallback({this, &CoinsUI::UpdateCoins}); }

void CoinsUI::UpdateCoins(float) {
  if (_coinsText) _coinsText->text = (MoneySystem::Instance().GetPlayerCoinsString());
}

}  // namespace Vantor::Kelvaro::Metaverse
