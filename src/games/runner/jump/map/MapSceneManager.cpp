/*
 * Runs the level map from the saved progress. When the scene is entered, the manager gives the
 * nodes their stars, shows the coin balance, switches the music and puts the camera at the current
 * level. Nodes and chests read the progress once, in their own OnStart, and keep the result for
 * later clicks. A node hands its index to GameManager, while a chest pays through the manager,
 * which counts the coin label up in a routine.
 */
#include "games/runner/jump/map/MapSceneManager.h"

#include <fmt/format.h>

#include "app/economy/MoneySystem.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/dialogs/Toast.h"
#include "games/runner/jump/flow/GameManager.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Map {
namespace {

using Marrek::BaseUI::Toast;

constexpr float COUNT_UP_DELAY = 0.2f, COUNT_UP_INTERVAL = 0.1f;
// The count takes 15 steps of 0.1 s after a wait of 0.2 s, so about 1.7 s whatever the sum.
constexpr int COUNT_UP_STEPS = 15;

}  // namespace

void LevelOnMap::OnStart() {
  currentLevelIndex_ = Progress().currentLevelIndex;
  const bool isCurrentIndex = currentLevelIndex_ == index;
  quenloObject.SetActive(isCurrentIndex);
  // With a current index of 3, node 2 shows as played, node 3 as playing and node 4 as not played.
  // The lock is a separate flag and does not change the base.
  baseSpriteRenderer->sprite = isCurrentIndex ? basePlaying : currentLevelIndex_ < index ? baseNotPlayed : basePlayed;
  lockImage.SetActive(isLocked);
  indexText->Object().SetActive(!isLocked);
  indexText->text = std::to_string(index + 1);
}

void LevelOnMap::NavigateToLevel() {
  if (isLocked) {
    Toast::Show("Fase bloqueada!");
  } else if (currentLevelIndex_ >= index) {
    GameManager::Instance().LoadLevelAndNavigate(index);
  }
}

void LevelOnMap::SetStars(int stars) {
  // A count above the number of images is cut to it, and images past the count keep the sprite
  // that they have.
  for (int i = 0; i < std::min<int>(stars, starImages.size()); ++i) starImages[i]->sprite = starSprite;
}

void ChestOnMap::OnStart() {
  isOverLevelIndex_ = Progress().currentLevelIndex >= levelIndexToUnlock;
  readyGlow.SetActive(isOverLevelIndex_);
  if (isOverLevelIndex_ && Progress().IsChestUnlocked(chestIndex)) SelfDestruct();
}

void ChestOnMap::OnClickChest() {
  if (!isOverLevelIndex_) {
    Toast::Show(fmt::format("Alcance a fase {} para desbloquear este baú!", levelIndexToUnlock + 1));
  } else if (!Progress().IsChestUnlocked(chestIndex)) {
    MapSceneManager::Instance->UpdateCoins(chestValue);
    // The record makes a second click pay nothing, even while the collect animation still runs.
    Progress().SaveChestUnlocked(chestIndex);
    Object().Get<Animator>()->SetTrigger(COLLECT);
  }
}

void MapSceneManager::EnterScene() {
  BaseSceneManager::EnterScene();
  SetStars();
  coinCountTM->text = MoneySystem::Instance().GetPlayerCoinsString();
  SwitchMusic(MENU_MUSIC_KEY, backgroundMusic);
  // The developer panel can store a level that has no node.
  const int nearest = std::clamp<int>(Progress().currentLevelIndex, 0, levels.size() - 1);
  dragReceptor->StartPosition(levels[nearest]->Object());
}

void MapSceneManager::BackCallback() { Marrek::Navigation::Navigator::NavigateWithTransition(backScene); }

void MapSceneManager::SetStars() {
  for (const Ref<LevelOnMap>& node : levels) {
    // A level without a saved record keeps its stars as they are.
    if (const auto saved = Progress().GetLevelData(node->GetLevelIndex())) node->SetStars(saved->stars);
  }
}

void MapSceneManager::NavigateToLevel(int levelIndex) { GameManager::Instance().LoadLevelAndNavigate(levelIndex); }

void MapSceneManager::UpdateCoins(int amount) {
  countUp_.Stop();
  // The balance must be read before AddCoins, as it is the number that the count starts from. A
  // count still running is stopped first, or two routines would write to the same label.
  countUp_ = StartRoutine(CountUp(MoneySystem::Instance().GetPlayerCoinsInt()));
  MoneySystem::Instance().AddCoins(amount);
}

Routine MapSceneManager::CountUp(int shown) {
  co_await Seconds(COUNT_UP_DELAY);
  // Read after the delay, so the new coins are already in the balance.
  const int gain = MoneySystem::Instance().GetPlayerCoinsInt() - shown;
  if (gain <= 0) co_return;
  // The remainder goes in with the first step, so that the count ends exactly on the balance. A
  // gain of 50 shows 5 + 3 = 8 more at first, then 3 more on each of the other 14 steps: 8 + 42 =
  // 50.
  shown += gain % COUNT_UP_STEPS;
  for (int step = 0; step < COUNT_UP_STEPS; ++step) {
    shown += gain / COUNT_UP_STEPS;
    coinCountTM->text = std::to_string(shown);
    PlayCoinClick(step, coinPickSound);
    co_await Seconds(COUNT_UP_INTERVAL);
  }
}

}  // namespace Map
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
