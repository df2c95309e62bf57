/*
 * Runs a carousel of islands, the swipe that drives it and the taps that open a game. Everything
 * follows from one shared index, `currentSelection`: a step changes it, and `PlaceIslands` then
 * moves each island to the slot for its distance from the middle. During a swipe `MovePercentage`
 * only previews the step and leaves the index alone; the release emits right, left or cancel. The
 * scene manager compares a tapped island with the same index. The index is static and so outlives
 * the scene, while `Instance` is set on start and cleared on destruction.
 */
#include "home/carousel/GameWorldLeanAnimator.h"

#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "home/hub/SnapController.h"
#include "home/screen/HomeSounds.h"
#include "home/screen/QuickMenuController.h"

namespace Vantor::Kelvaro::Minigames::HUB {
namespace {

using namespace Marrek::Navigation;
using Marrek::Interactions::ClickableGameElement;

/// Short enough to seem at once, for the first placing.
constexpr float FIRST_PLACING_TIME = 0.001f;
constexpr float BANNER_IN_TIME = 0.7f, BANNER_OUT_TIME = 0.3f, PREVIEW_TIME = 0.005f;

}  // namespace

void GameWorldLeanAnimator::OnStart() {
  BackController::Instance().RegisterBackListener(backKey, {this, &Navigator::QuitApp});
  // -1 means that nothing was chosen yet in this run. With seven islands, 7 / 2 gives 3, which is
  // `GameIsland::HAPINESS`.
  if (currentSelection == -1) currentSelection = static_cast<int>(kingdoms.size()) / 2;
  PlaceIslands(FIRST_PLACING_TIME);
  Instance = this;
}

void GameWorldLeanAnimator::OnDestroy() {
  BackController::Instance().UnregisterBackListener(backKey);
  // A newer animator may have taken the place before this one is destroyed, and must then keep it.
  if (Instance.Get() == this) Instance = {};
}

// With island 3 in the middle, 2 and 4 stand beside it, 0 and 1 share the hidden place on the
// left, and 5 and 6 the one on the right.
Vec3 GameWorldLeanAnimator::SlotOf(int index) const {
  const int offset = index - currentSelection;
  if (offset <= -2) return leftAOB;
  if (offset == -1) return leftVisible;
  if (offset == 0) return activeWorld;
  if (offset == 1) return rightVisible;
  return rightAOB;
}

Vec3 GameWorldLeanAnimator::NextSlot(int index, int side) const {
  const Vec3 slots[] = {leftAOB, leftVisible, activeWorld, rightVisible, rightAOB};
  // Offsets of -2 to 2 become slots 0 to 4. The second clamp keeps an island at either end where
  // it is when the step would take it further.
  const int slot = std::clamp(index - currentSelection, -2, 2) + 2;
  return slots[std::clamp(slot + side, 0, 4)];
}

void GameWorldLeanAnimator::PlaceIslands(float time) {
  for (int i = 0; i < static_cast<int>(kingdoms.size()); ++i) {
    // An unfinished move would otherwise go on pulling the island toward its old place.
    Tween::Cancel(kingdoms[i]);
    Tween::Move(kingdoms[i], SlotOf(i), time).Ease(Ease::OutSine);
  }
  ShowBanner(currentSelection);
}

void GameWorldLeanAnimator::MoveRight() {
  // At the last island the index stays, but the islands are still placed, which brings them back
  // from the swipe's preview.
  if (currentSelection < static_cast<int>(kingdoms.size()) - 1) ++currentSelection;
  PlaceIslands(releaseTravelTime);
}

void GameWorldLeanAnimator::MoveLeft() {
  if (currentSelection > 0) --currentSelection;
  PlaceIslands(releaseTravelTime);
}

void GameWorldLeanAnimator::MoveToPosition(int index) {
  currentSelection = index;
  PlaceIslands(travelTime);
  HideAllBanners();
  // The fade-out above covers the selected banner as well, so it has to be shown again last.
  ShowBanner(currentSelection);
}

void GameWorldLeanAnimator::MovePercentage(float percentage) {
  HideAllBanners();
  const float share = std::clamp(percentage, -1.0f, 1.0f);
  const int side = share > 0 ? 1 : -1;
  // The island that would leave the far end stays parked there.
  const int first = currentSelection - 2 + (side > 0 ? 0 : 1), last = first + 3;
  // With island 3 in the middle, a swipe to the right moves islands 1 to 4 and one to the left
  // moves 2 to 5. The bounds cut this range at the ends of the list.
  for (int i = std::max(first, 0); i <= std::min(last, static_cast<int>(kingdoms.size()) - 1); ++i) {
    Tween::Cancel(kingdoms[i]);
    // A share of 0.5 puts the island halfway between its own slot and the next. The tween is so
    // short that the island keeps up with the finger.
    Tween::Move(kingdoms[i], Lerp(SlotOf(i), NextSlot(i, side), std::abs(share)), PREVIEW_TIME);
  }
}

void GameWorldLeanAnimator::ShowBanner(int index) {
  if (index >= 0 && index < static_cast<int>(bannerFadeIns.size())) bannerFadeIns[index]->Animate(BANNER_IN_TIME);
}

void GameWorldLeanAnimator::HideAllBanners() {
  for (const auto& fade : bannerFadeOuts) fade->Animate(BANNER_OUT_TIME);
}

void GameHubWorldSwipeController::OnStart() {
  HubDragSurface::OnStart();
  // At least 1, because `Drag` divides by it and the two marks could lie on the same spot.
  minDragUnits_ =
      std::max(glm::distance(dragInitTriggerMark.WorldPosition(), dragEndTriggerMark.WorldPosition()), 1.0f);
}

void GameHubWorldSwipeController::Drag(Vec2 position) {
  if (GameWorldLeanAnimator::Instance)
    GameWorldLeanAnimator::Instance->MovePercentage((position.x - dragInit_.x) / minDragUnits_);
}

void GameHubWorldSwipeController::EndDrag(Vec2 position) {
  // Start minus end, the opposite sign to the one in `Drag`: a finger that moves left gives a
  // positive value and asks for the island on the right. With marks 400 pixels apart and a share
  // of 0.25, the swipe must be longer than 100 pixels.
  const float travelled = dragInit_.x - position.x;
  const bool farEnough = std::abs(travelled) > minDragUnits_ * dragPercentageToTrigger;
  if (farEnough && travelled > 0) return onDragEndRight.Emit();
  if (farEnough && travelled < 0) return onDragEndLeft.Emit();
  onCancel.Emit();
}

void GamesHubSceneManager::OnStart() {
  BackController::Instance().RegisterBackListener(backKey, {this, &Navigator::QuitApp});
  ClickableGameElement::EnableClicks();
}

void GamesHubSceneManager::OnDestroy() { BackController::Instance().UnregisterBackListener(backKey); }

void GamesHubSceneManager::Open(GameIsland island, const std::string& scene) {
  // A tap on an island at the side does nothing; it has to be brought to the middle first.
  if (!isClickable || GameWorldLeanAnimator::currentSelection != static_cast<int>(island)) return;
  if (!Stage::IsRegistered(scene)) return;  // A game that is not in this build.
  Marrek::Sound::SoundManager::Instance().PlaySound("videoClickAudio", itemClickAudio);
  Navigator::NavigateWithTransition(scene);
}

void GamesHubSceneManager::OnSlimeClick() { Open(GameIsland::BUBBLE_SLIME, Scenes::BUBBLE_SLIME_KINGDOM); }
void GamesHubSceneManager::OnPiramidClick() { Open(GameIsland::PIRAMID, Scenes::PIRAMID_KINGDOM); }
void GamesHubSceneManager::OnHappinessClick() { Open(GameIsland::HAPINESS, Scenes::AVATAR); }
void GamesHubSceneManager::OnToyClick() { Open(GameIsland::TOY_KINGDOM, Scenes::TOY_KINGDOM); }

void GamesHubSceneManager::OnCandyClick() {
  // The same test as in `Open`, made earlier so that a tap on a side island does not stop the home
  // music.
  if (!isClickable || GameWorldLeanAnimator::currentSelection != static_cast<int>(GameIsland::CANDY_KINGDOM)) return;
  Marrek::Sound::SoundManager::Instance().StopSound(Home::HOME_MUSIC_KEY);
  Open(GameIsland::CANDY_KINGDOM, Scenes::CANDY_KINGDOM);
}

void GamesHubSceneManager::GotoGameDirectly(int gameIsland) {
  if (gameIsland != static_cast<int>(GameIsland::HAPINESS)) return;
  Marrek::Sound::SoundManager::Instance().PlaySound("videoClickAudio", itemClickAudio);
  // The callback captures nothing and writes only static fields, so it does not depend on this
  // component still being there.
  Navigator::NavigateWithTransition(Scenes::AVATAR, Navigator::LOADING_SCENE,
                                    {Owner::Forever(), [] {
                                       Home::QuickMenuController::selectedButton = Home::Section::GAMES;
                                       HubWorld::SnapController::CurrentIsland = HubWorld::Island::Happiness;
                                     }});
}

}  // namespace Vantor::Kelvaro::Minigames::HUB
