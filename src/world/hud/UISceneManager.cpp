/*
 * Runs the display and the pop-ups over it. Setup callbacks wait in a static queue, guarded by a
 * lock, until a display starts; once an instance exists, new ones run on it directly. The manager
 * reaches the avatar and its input through static hooks, each tested before use, so an unset hook
 * simply does nothing. The reward pop-up, as it closes, turns the canvases back on and frees the
 * avatar by the same route. The block cover ends itself by time, while the end panels and the coin
 * label answer events from other systems.
 */
#include "world/hud/UISceneManager.h"

#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/navigation/Navigator.h"
#include "world/boosts/PlayerSkills.h"
#include "world/look/AvatarRig.h"
#include "world/look/PlayerConfig.h"
#include "world/look/ShippedCatalogue.h"
#include "world/session/MultiplayerSceneManager.h"

namespace Vantor::Kelvaro::Metaverse {

void UISceneManager::SaveSetup(std::function<void(UISceneManager&)> callback) {
  if (!callback) return;
  std::unique_lock lock(_onSetLock);
  if (!Instance) {
    _onSetInstance.push_back(std::move(callback));
    return;
  }
  // Released before the call, because the mutex is not recursive: a callback that itself calls
  // `SaveSetup` would otherwise lock it twice.
  lock.unlock();
  callback(*Instance);
}

void UISceneManager::OnWake() { Instance = this; }

void UISceneManager::OnStart() {
  StopInput();
  // Only now has every object of the display woken, so that the callbacks find its panels.
  std::vector<std::function<void(UISceneManager&)>> pending;
  {
    const std::scoped_lock lock(_onSetLock);
    // Swapping empties the queue under the lock and lets the callbacks run outside it, each one
    // once, in the order they were added.
    pending.swap(_onSetInstance);
  }
  for (const auto& callback : pending) Guarded(this, [&] { callback(*this); });
}

void UISceneManager::OnDestroy() {
  // A new display may have woken before the old one goes; only the current instance clears the
  // reference.
  if (Instance.Get() == this) Instance = nullptr;
}

void UISceneManager::SetActiveScreens(bool active) {
  // Remembered for `AddScreen`, so that a canvas added while the display is hidden starts hidden
  // too.
  shown_ = active;
  for (const Node& canvas : _canvasList) {
    if (canvas) canvas.SetActive(active);
  }
}

void UISceneManager::AddScreen(Node canvas) {
  if (!canvas) return;
  _canvasList.push_back(canvas);
  canvas.SetActive(shown_);
}

void UISceneManager::HideScreens() {
  SetActiveScreens(false);
  StopInput();
}

void UISceneManager::StopInput() {
  if (_UIjoystick) _UIjoystick->StopJoystick();
  if (stopInput) stopInput();
}

void UISceneManager::LockInteraction(bool setLocked) {
  if (setLocked) {
    HideScreens();
  } else {
    SetActiveScreens(true);
  }
  // Runs after the canvases have changed, in both directions. Unlocking shows them all again,
  // whoever hid them.
  if (lockAvatar) lockAvatar(setLocked);
}

void UISceneManager::SetActiveSmartphone(bool active) {
  if (_smartphoneIcon) _smartphoneIcon.SetActive(active);
}

void UISceneManager::SetActiveCountdown(bool active, int seconds, std::function<void()> onCountdownEnds) {
  // Stopping the old routine drops its end callback along with it, so a replaced or cancelled
  // countdown never reports an end.
  _countdownRoutine.Stop();
  _countdownRoutine = {};
  if (_countdownText) _countdownText->Object().SetActive(active);
  if (active) _countdownRoutine = StartRoutine(StartCountdown(seconds, std::move(onCountdownEnds)));
}

Routine UISceneManager::StartCountdown(int totalSeconds, std::function<void()> onCountdownEnds) {
  // From 3 the label reads 3, 2, 1 for a second each, and the callback comes after the third
  // second. With zero or less the loop is skipped and the callback comes without a wait.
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

void UISceneManager::OpenSales(bool donut) {
  HideScreens();
  // The flags travel with the copy, so that it wakes showing its own panel.
  Build(Object(), "SalesCanvas", [donut](Node node) {
    BuildSalesCanvas(node);
    if (const Ref<SalesPanelUI> sales = node.Get<SalesPanelUI>()) {
      sales->donut = donut;
      // Exactly one of the two flags is true.
      sales->soda = !donut;
    }
  });
}

void RewardCanvas::Show(const Sprite& sprite) {
  if (_rewardIcon) _rewardIcon->sprite = sprite;
  if (_rays) Tween::RotateBy(_rays, -360, _raysRotationTime).Loop();
  if (_shine) StartRoutine(Twinkle());
  if (_content) Tween::Scale(_content, 1, _contentScaleTime).From(0).Ease(Ease::OutCubic);
  // With a duration of 3 and a fade of 0.15, the pop-up is destroyed about 3.15 seconds after
  // `Show`, but the canvases and the avatar come back as the fade begins.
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
  // Has no exit of its own. Each round picks a new place and size while the shine is at scale zero
  // or about to be, then waits for it to grow and shrink, two scale times in all. `Show` starts it
  // only when there is a shine, so none is tested here.
  while (true) {
    _shine.SetAnchoredPosition(
        {static_cast<float>(Random::Range(-200, 200)), static_cast<float>(Random::Range(-200, 200))});
    _shine.SetSize({static_cast<float>(Random::Range(64, 100)), static_cast<float>(Random::Range(64, 100))});
    Tween::RotateBy(_shine, 180, _shineRotationTime).Loop();
    co_await Tween::Scale(_shine, 1, _shineScaleTime).From(0);
    co_await Tween::Scale(_shine, 0, _shineScaleTime).From(1);
  }
}

void CharacterHeadUI::Film() {
  // The rig's skin and hair take the child's saved colours.
  if (_bodyParts) {
    for (const auto& [type, part] : _bodyParts->BodyParts()) {
      if (!part) continue;
      part->CheckSetup();
      part->SetSkinColor();
      if (type == BodyPartType::HAIR && part->Mesh) {
        Profile& profile = CurrentProfile();
        // Comes before the read below, which dereferences `metaverseData` untested.
        profile.InitMetaverseData(false);
        const int saved = profile.metaverseData->GetHairColorIndex();
        if (const HairColorSO* colour = CustomizationManager::Instance().HairListSO().ColorOrFirst(saved)) {
          colour->UseColor(*part->Mesh);
        }
      }
    }
  }
  auto texture = Texture::Blank(SIZE, SIZE);
  // On failure the camera and the image keep the film they had.
  if (!texture) return;
  // The previous film is released with its last holder.
  _texture = texture;
  // Camera and image share one texture: what the first draws, the second shows.
  if (_camera) _camera->target = texture;
  if (_raw) _raw->texture = texture;
}

void CharacterHeadUI::Set(CharacterBodyParts& bodyParts) {
  Film();
  if (!_bodyParts) return;
  for (const BodyPartType part : {BodyPartType::FACE, BodyPartType::HAIR, BodyPartType::HAT}) {
    // A part missing on either side is skipped, so the rig keeps its own there.
    if (!_bodyParts->Has(part) || !bodyParts.Has(part)) continue;
    CharacterBodyPart& own = _bodyParts->GetBodyPart(part);
    own.CheckSetup();
    own.CloneFrom(bodyParts.GetBodyPart(part));
  }
}

void BuildHeadRig(Node studio, CharacterHeadUI& head, int layer) {
  head._skinColors = ShippedCatalogue::Get().skins;
  const Node figure = BuildDressableAvatar(
      studio, "PortraitRig", {.only = {BodyPartType::NONE, BodyPartType::FACE, BodyPartType::HAIR, BodyPartType::HAT}});
  head._bodyParts = figure.Get<CharacterBodyParts>();
  auto& light = studio.AddChild("Light").SetRotation({20, 160, 0}).Add<Light3D>();
  light.intensity = 1.3f;
  // The mask has one bit per layer: layer 5 gives 32, so the light is limited to that layer. The
  // shift needs a layer from 0 to 31.
  light.layerMask = 1u << layer;
}

Color CharacterHeadUI::GetColor() {
  return _skinColors ? _skinColors->ColorOrFirst(PlayerConfigSkinColor::GetColorIndex()) : WHITE;
}

void BlockPlayerUI::OnStart() {
  if (_blockImage) _blockImage.SetActive(false);
  SetEnabled(false);
}

void BlockPlayerUI::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

// Share of the delay used up since the last renewal: half a second into a delay of 1 gives 0.5,
// and above 1 the cover goes.
float BlockPlayerUI::LerpToDisable() const { return float((Time::Now() - _time) / _delay); }

void BlockPlayerUI::SetBlock(bool on) {
  if (_blockImage) _blockImage.SetActive(true);
  SetEnabled(true);
  // Only true renews the time. False leaves it alone, so the cover runs out from the last true:
  // renewed at 10.0 with a delay of 1, it goes on the first fixed step after 11.0.
  if (on) _time = Time::Now();
}

void BlockPlayerUI::OnFixedStep() {
  // One degree per fixed step, so the speed follows the step rate, not the frame rate.
  if (_iconImage) _iconImage.SetRotation(_iconImage.Rotation() + Vec3(0, 0, -1));
  if (LerpToDisable() <= 1) return;
  if (_blockImage) _blockImage.SetActive(false);
  if (_iconImage) _iconImage.SetRotation({0, 0, 0});
  // Disabling stops these steps until the next `SetBlock` enables them again.
  SetEnabled(false);
}

void GameOverUI::OnWake() {
  MultiplayerPlayerEventsManager::onPlayerWin.Connect(*this, &GameOverUI::OnPlayerWin);
  MultiplayerPlayerEventsManager::onPlayerLose.Connect(*this, &GameOverUI::OnPlayerLose);
}

void GameOverUI::OnPlayerWin() {
  if (_win) _win.SetActive(true);
}

void GameOverUI::OnPlayerLose() {
  if (_lose) _lose.SetActive(true);
}

void GameOverUI::OnClickContinue() {
  Marrek::Navigation::Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_PLAZA, true, false);
  // Both panels hang under this object, so whichever is open goes with it.
  Object().SetActive(false);
}

void CoinsUI::OnWake() { MoneySystem::Instance().AddCallback({this, &CoinsUI::UpdateCoins}); }

// The amount passed in is ignored and the balance read afresh, so the zero given by `OnStart`
// still shows the real coins.
void CoinsUI::UpdateCoins(float) {
  if (_coinsText) _coinsText->text = (MoneySystem::Instance().GetPlayerCoinsString());
}

}  // namespace Vantor::Kelvaro::Metaverse
