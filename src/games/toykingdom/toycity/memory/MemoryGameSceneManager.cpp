/*
 * Runs the memory game from the first menu to the win dialog. A level chosen in either of them
 * leads to NewGame, which stops what is pending, shows the level's set of cards and deals pairs of
 * pictures onto them. The cards then drive the play: they fill firstCard and secondCard, have
 * IsCorrect judge the pair and call GameEnded when all are matched. visibleCardsOnTable holds the
 * open cards to two, and winPending_ covers the wait before the win dialog.
 */
#include "games/toykingdom/toycity/memory/MemoryGameSceneManager.h"

#include "app/tables/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/sound/SoundManager.h"
#include "games/toykingdom/toycity/WinDialogs.h"
#include "games/toykingdom/toycity/memory/MemoryGameCard.h"
#include "games/toykingdom/toycity/memory/MemoryGameMenuDialog.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {

using Marrek::Sound::SoundManager;
using namespace Marrek::Navigation;

int CardCountOf(MemoryGameLevel level) {
  switch (level) {
    case MemoryGameLevel::VERY_EASY:
      return 4;
    case MemoryGameLevel::EASY:
      return 6;
    case MemoryGameLevel::NORMAL:
      return 12;
    case MemoryGameLevel::HARD:
      return 24;
  }
  return 12;
}

float PreviewTimeOf(MemoryGameLevel level) {
  switch (level) {
    case MemoryGameLevel::VERY_EASY:
    case MemoryGameLevel::EASY:
      return 2;
    case MemoryGameLevel::NORMAL:
      return 4;
    case MemoryGameLevel::HARD:
      return 6;
  }
  return 4;
}

float MemoryGameSceneManager::CameraSizeOf(MemoryGameLevel level, bool tablet) {
  switch (level) {
    case MemoryGameLevel::VERY_EASY:
    case MemoryGameLevel::EASY:
      return tablet ? CAMERA_SIZE_EASY : CAMERA_SIZE_EASY_SP;
    case MemoryGameLevel::NORMAL:
      return tablet ? CAMERA_SIZE_NORMAL : CAMERA_SIZE_NORMAL_SP;
    case MemoryGameLevel::HARD:
      return tablet ? CAMERA_SIZE_HARD : CAMERA_SIZE_HARD_SP;
  }
  return CAMERA_SIZE_NORMAL;
}

void MemoryGameSceneManager::OnStart() {
  SoundManager::Instance().StopSound("ToyCityBackground");
  // Opened from the news feed, the home screen's tune would play on under the game's.
  SoundManager::Instance().StopSound("HomeBackgrooud");
  Navigator::SetBackScene(Scenes::TOY_KINGDOM);
  BackController::Instance().RegisterBackListener(backKey, {this, &MemoryGameSceneManager::BackCallback});
  // This first menu has no close button, as no game lies under it yet.
  After(Seconds(MENU_DELAY), [this] {
    SoundManager::Instance().PlaySound("clickAudio", clickAudio);
    MemoryGameMenuDialog::ShowWithCloseButtonActive(false, this);
  });
}

void MemoryGameSceneManager::OnDestroy() { BackController::Instance().UnregisterBackListener(backKey); }

void MemoryGameSceneManager::BackCallback() {
  if (Navigator::IsBusy()) return;
  SoundManager::Instance().StopSound(MUSIC_KEY);
  SoundManager::Instance().PlaySound("backAudio", backAudio);
  Navigator::NavigateBackWithTransition();
}

void MemoryGameSceneManager::OnDecksButtonPressed() {
  // In the second before a win's dialog, a menu would open under it and a new game begin behind it.
  if (winPending_) return;
  SoundManager::Instance().PlaySound("clickAudio", clickAudio);
  MemoryGameMenuDialog::ShowWithCloseButtonActive(true, this);
}

void MemoryGameSceneManager::StartGame(int index) {
  // An index outside the list falls back to 2, the normal level, which also keeps the look-up in
  // smartPhoneCameraPosition within its four entries.
  if (index < 0 || index >= static_cast<int>(availableLevels.size())) index = 2;
  currentLevelIndex = index;
  currentLevel = availableLevels[index];
  NewGame();
}

void MemoryGameSceneManager::RestartGame() { NewGame(); }

void MemoryGameSceneManager::PlayNextLevel() {
  // After the hard level, min(3 + 1, 4 - 1) = 3 deals the hard level again.
  StartGame(std::min(currentLevelIndex + 1, static_cast<int>(availableLevels.size()) - 1));
}

Node MemoryGameSceneManager::SetOf(MemoryGameLevel level) const {
  switch (level) {
    case MemoryGameLevel::VERY_EASY:
      return gameVeryEasy;
    case MemoryGameLevel::EASY:
      return gameEasy;
    case MemoryGameLevel::NORMAL:
      return gameNormal;
    case MemoryGameLevel::HARD:
      return gameHard;
  }
  return gameNormal;
}

const std::vector<Ref<MemoryGameCard>>& MemoryGameSceneManager::CardsOf(MemoryGameLevel level) const {
  switch (level) {
    case MemoryGameLevel::VERY_EASY:
      return gameCardsVeryEasy;
    case MemoryGameLevel::EASY:
      return gameCardsEasy;
    case MemoryGameLevel::NORMAL:
      return gameCardsNormal;
    case MemoryGameLevel::HARD:
      return gameCardsHard;
  }
  return gameCardsNormal;
}

void MemoryGameSceneManager::NewGame() {
  // Win clears this flag only after its wait, which StopRoutines may cut short, so it is cleared
  // here too.
  winPending_ = false;
  StopRoutines();
  for (const Node set : {gameVeryEasy, gameEasy, gameNormal, gameHard}) {
    if (set) set.SetActive(false);
  }
  const bool tablet = Marrek::Devices::DeviceInfo::isTablet();
  if (gameCamera) {
    gameCamera->size = CameraSizeOf(currentLevel, tablet);
    gameCamera->Object().SetPosition(tablet ? tabletCameraPosition : smartPhoneCameraPosition[currentLevelIndex]);
  }
  if (const Node set = SetOf(currentLevel)) set.SetActive(true);
  // With too few pictures the set stays on show without a deal, and neither the flip nor the music
  // plays.
  if (!Deal()) return;
  PlayCardFlip();
  SoundManager::Instance().PlaySound(MUSIC_KEY, backgroundMusic, SoundManager::backgroundMusic, true);
}

bool MemoryGameSceneManager::Deal() {
  gameCards = CardsOf(currentLevel);
  visibleCardsOnTable = 0;
  // A card turned up before the deal is not the first of a pair on the new table.
  firstCard = secondCard = {};
  // The deal is as large as the level's card list, which is expected to hold an even number.
  const int count = static_cast<int>(gameCards.size());
  // Each picture serves two cards, so 24 cards need at least 12 sprites.
  if (static_cast<int>(sprites.size()) < count / 2) {
    Log::Warning("The memory game has {} pictures, too few for a deal of {} cards", sprites.size(), count);
    return false;
  }
  std::vector<int> pictures;
  while (static_cast<int>(pictures.size()) < count) {
    const int picture = Random::Range(0, static_cast<int>(sprites.size()));
    // A repeated draw is thrown away, so no picture makes more than one pair.
    if (std::ranges::find(pictures, picture) != pictures.end()) continue;
    pictures.insert(pictures.end(), 2, picture);
  }
  // Shuffles from the end: slot m - 1 is swapped with one of the first m slots, itself included,
  // and is then left alone.
  for (int m = static_cast<int>(pictures.size()); m >= 2; --m)
    std::swap(pictures[Random::Range(0, m)], pictures[m - 1]);
  for (int i = 0; i < count; ++i) {
    MemoryGameCard& card = *gameCards[i];
    card.SetSprite(sprites[pictures[i]], pictures[i]);
    card.ShowOnInit();
    // A mark left from the last deal would let HasGameEnded report a win too early.
    card.isCorrect = false;
    card.sceneManager = this;
  }
  return true;
}

// Judges the pair by the picture index in CardId. A matched pair stays face up in grey and the
// count drops to 0 at once; a wrong pair keeps its count until the cards have shaken and turned
// back, each taking off one. Both references are let go in either case, so the next card turned is
// a first card again.
bool MemoryGameSceneManager::IsCorrect() {
  const bool match = firstCard && secondCard && firstCard->CardId == secondCard->CardId;
  for (const Ref<MemoryGameCard>& card : {firstCard, secondCard}) {
    if (!card) continue;
    card->isCorrect = match;
    if (match) {
      card->frontSpriteRenderer->color = Color{0.5f, 0.5f, 0.5f, 1};
    } else {
      card->AnimateWrongCard();
    }
  }
  if (match) visibleCardsOnTable = 0;
  firstCard = secondCard = {};
  return match;
}

bool MemoryGameSceneManager::HasGameEnded() const {
  // all_of is true for an empty list, so a game not yet dealt has to be ruled out first.
  return !gameCards.empty() &&
         std::ranges::all_of(gameCards, [](const Ref<MemoryGameCard>& card) { return card->isCorrect; });
}

void MemoryGameSceneManager::GameEnded() { StartRoutine(Win()); }

Routine MemoryGameSceneManager::Win() {
  winPending_ = true;
  co_await Seconds(WIN_DELAY);
  winPending_ = false;
  SoundManager::Instance().StopSound(MUSIC_KEY);
  // Home leaves the scene, play again deals the same level anew and continue goes one level up.
  MemoryGameWinDialog::Show({this, &MemoryGameSceneManager::BackCallback}, {this, &MemoryGameSceneManager::RestartGame},
                            {this, &MemoryGameSceneManager::PlayNextLevel});
}

void MemoryGameSceneManager::PlayCardFlip() { SoundManager::Instance().PlaySound(ADK_FLIP_CARD, flipClip); }
void MemoryGameSceneManager::PlayRightFlip() { SoundManager::Instance().PlaySound(ADK_RIGHT_CARD, rightClip); }
void MemoryGameSceneManager::PlayWrongFlip() { SoundManager::Instance().PlaySound(ADK_WRONG_CARD, wrongClip); }

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
