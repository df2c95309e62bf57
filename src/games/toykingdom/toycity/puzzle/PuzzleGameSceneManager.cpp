/*
 * Runs the jigsaw from the menu to the win dialog. SetupWithPuzzleAtIndex fetches the chosen
 * picture, and StartPuzzle hands its sprites to imageObjects, sends the pieces back and starts
 * Countdown and Shuffle side by side. The pieces report through DidSetPieceEndPosition, which
 * starts Win once none is left over. StartPuzzle stops the routines of the picture before, and
 * loads_ does the like for loads that a later choice has overtaken.
 */
#include "games/toykingdom/toycity/puzzle/PuzzleGameSceneManager.h"

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/sound/SoundManager.h"
#include "games/toykingdom/toycity/WinDialogs.h"
#include "games/toykingdom/toycity/puzzle/PuzzleMenuDialog.h"
#include "games/toykingdom/toycity/puzzle/PuzzlePiece.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {

using Marrek::Sound::SoundManager;
using namespace Marrek::Navigation;

namespace {

// Takes what follows the last slash, so "puzzles/cat_3" gives "cat_3". Without a slash, npos + 1
// wraps to 0 and the whole key is the name.
std::string NameOf(const Sprite& sprite) { return sprite.key.substr(sprite.key.rfind('/') + 1); }

}  // namespace

// Looks up base_0, base_1 and so on, one name for each slot, with the base taken from the first
// sprite up to its first underscore. From cat_3, cat_0 and cat_1 come three slots: cat_0, cat_1
// and an empty one, as cat_3 lies beyond the last slot.
std::vector<Sprite> PuzzleGameSceneManager::Ordered(const std::vector<Sprite>& sheet) {
  if (sheet.empty()) return {};
  const std::string first = NameOf(sheet.front());
  const std::string base = first.substr(0, first.find('_'));
  std::vector<Sprite> slots(sheet.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string name = base + "_" + std::to_string(i);
    const auto found = std::ranges::find(sheet, name, NameOf);
    if (found != sheet.end()) slots[i] = *found;
  }
  return slots;
}

void PuzzleGameSceneManager::OnStart() {
  board.SetActive(false);
  // Kept before the tray is moved out of sight, as Countdown brings it back to this x.
  initialPosX = piecesScrollViewTransform.Position().x;
  piecesScrollViewTransform.SetPosition(
      Vec3(HIDDEN_TRAY_X, Vec2(piecesScrollViewTransform.Position()).y, piecesScrollViewTransform.Position().z));
  if (Marrek::Devices::DeviceInfo::isTablet()) {
    board.SetWorldPosition(tabletAnchor.WorldPosition());
    endPositions.SetWorldPosition(tabletAnchor.WorldPosition());
    std::tie(topBounds, rightBounds, bottomBounds, leftBounds) =
        std::tuple{topBarrierTablet, rightBarrierTablet, bottomBarrierTablet, leftBarrierTablet};
  } else {
    std::tie(topBounds, rightBounds, bottomBounds, leftBounds) =
        std::tuple{topBarrier, rightBarrier, bottomBarrier, leftBarrier};
  }
  SoundManager::Instance().StopSound("ToyCityBackground");
  // Opened from the news feed, the home screen's tune would play on under the game's.
  SoundManager::Instance().StopSound("HomeBackgrooud");
  Navigator::SetBackScene(Scenes::TOY_KINGDOM);
  BackController::Instance().RegisterBackListener(backKey, {this, &PuzzleGameSceneManager::BackCallback});
  After(Seconds(MENU_DELAY), [this] {
    SoundManager::Instance().PlaySound("clickAudio", clickAudio);
    ShowMenu(false);
  });
}

void PuzzleGameSceneManager::OnDestroy() {
  BackController::Instance().UnregisterBackListener(backKey);
  // A countdown that ended during the way out would have left its music playing in the toy city.
  SoundManager::Instance().StopSound(MUSIC_KEY);
}

void PuzzleGameSceneManager::BackCallback() {
  if (Navigator::IsBusy()) return;
  SoundManager::Instance().StopSound(MUSIC_KEY);
  SoundManager::Instance().PlaySound("backAudio", backAudio);
  Navigator::NavigateBackWithTransition();
}

void PuzzleGameSceneManager::ShowMenu(bool withCloseButton) {
  PuzzleMenuDialog::ShowWithCloseButtonActive(withCloseButton, this);
}

void PuzzleGameSceneManager::OnPuzzleListButtonPressed() {
  // In the second before a win's dialog, a menu would open under it and a new picture begin behind it.
  if (winPending_) return;
  SoundManager::Instance().PlaySound("clickAudio", clickAudio);
  ShowMenu(true);
}

void PuzzleGameSceneManager::PlayNext() {
  // After the last picture comes the first: of 5 pictures, index 4 leads to 0.
  currentIndex = currentIndex < static_cast<int>(_textures.size()) - 1 ? currentIndex + 1 : 0;
  SetupWithPuzzleAtIndex(currentIndex);
}

void PuzzleGameSceneManager::SetupWithPuzzleAtIndex(int index) {
  currentIndex = index;
  const int load = ++loads_;
  const std::string folder = index >= 0 && index < static_cast<int>(_textures.size()) ? _textures[index] : "";
  const std::vector<std::string> keys = folder.empty() ? std::vector<std::string>{} : Assets::KeysUnder(folder);
  const auto loaded = [this, load, folder](bool fetched) {
    // An answer overtaken by a later choice is dropped: if picture A is load 1 and B load 2, A's
    // answer finds loads_ at 2 and stops here.
    if (load != loads_) return;
    const std::vector<Sprite> sheet = fetched ? Assets::LoadSpriteSheet(folder) : std::vector<Sprite>{};
    if (sheet.empty()) {
      Log::Warning("The jigsaw's picture \"{}\" did not load", folder);
      // The menu can be closed only if a countdown has ended before, so that there is a game to go
      // back to.
      return ShowMenu(gameStarted);
    }
    StartPuzzle(sheet);
  };
  // An index out of range or a folder without keys goes the way of a failed load, to the warning
  // and the menu.
  if (keys.empty()) return loaded(false);
  Assets::Fetch(keys.front(), {this, loaded});
}

void PuzzleGameSceneManager::StartPuzzle(const std::vector<Sprite>& sheet) {
  const std::vector<Sprite> slots = Ordered(sheet);
  // Images beyond the sheet get an empty sprite, so that nothing of the last picture stays in
  // them.
  for (size_t i = 0; i < imageObjects.size(); ++i) imageObjects[i]->sprite = i < slots.size() ? slots[i] : Sprite{};
  StopRoutines();
  winPending_ = false;
  touches = 0;
  for (const Ref<PuzzlePiece>& piece : pieces) {
    piece->sceneManager = this;
    piece->GoToEndPosition();
    piece->GoToStartPosition();
  }
  StartRoutine(Countdown());
  StartRoutine(Shuffle());
}

Routine PuzzleGameSceneManager::Countdown() {
  buttons.SetActive(false);
  counter->Object().SetActive(true);
  board.SetActive(true);
  // Four texts of one second each make up the 4 s of PREVIEW_TIME.
  for (const char* text : {"3", "2", "1", "Já!"}) {
    counter->text = text;
    co_await Seconds(1);
  }
  counter->text.clear();
  counter->Object().SetActive(false);
  buttons.SetActive(true);
  const Vec3 at = piecesScrollViewTransform.Position();
  // Only the first countdown has the tray to bring in; nothing in this class moves it out again.
  piecesScrollViewTransform.SetPosition(Vec3(initialPosX, at.y, at.z));
  gameStarted = true;
  SoundManager::Instance().PlaySound(MUSIC_KEY, backgroundMusic, SoundManager::backgroundMusic, true);
}

Routine PuzzleGameSceneManager::Shuffle() {
  // Only children of the tray's content are mixed, so the pieces must get back there first.
  co_await Seconds(PuzzlePiece::RETURN_TIME);
  // The pieces' own returns of the same moment come first.
  co_await NextFrame();
  for (int position = 0; position < scrollViewContentTransform.ChildCount(); ++position)
    scrollViewContentTransform.Child(position).SetSiblingIndex(Random::Range(0, SHUFFLE_RANGE));
}

bool PuzzleGameSceneManager::CanContinueMove(Vec3 position) const {
  return leftBounds.WorldPosition().x <= position.x && position.x <= rightBounds.WorldPosition().x &&
         bottomBounds.WorldPosition().y <= position.y && position.y <= topBounds.WorldPosition().y;
}

// Clamps x and y separately and leaves z alone: between barriers at 100 and 900, an x of 950
// becomes 900. std::clamp needs the left barrier no further right than the right one, and the
// bottom no higher than the top.
Vec3 PuzzleGameSceneManager::Confine(Vec3 position) const {
  return {std::clamp(position.x, leftBounds.WorldPosition().x, rightBounds.WorldPosition().x),
          std::clamp(position.y, bottomBounds.WorldPosition().y, topBounds.WorldPosition().y), position.z};
}

void PuzzleGameSceneManager::DidSetPieceEndPosition() {
  // gameStarted holds this back until the first countdown has ended. A piece that has landed must
  // have left both nodes before this is called, or it would count as still missing.
  if (!gameStarted || piecesParentTransform.ChildCount() > 0 || draggingPiecesTransform.ChildCount() > 0) return;
  StartRoutine(Win());
}

Routine PuzzleGameSceneManager::Win() {
  winPending_ = true;
  co_await Seconds(WIN_DELAY);
  winPending_ = false;
  SoundManager::Instance().StopSound(MUSIC_KEY);
  PuzzleWinDialog::Show({this, &PuzzleGameSceneManager::BackCallback}, {this, &PuzzleGameSceneManager::PlayAgain},
                        {this, &PuzzleGameSceneManager::PlayNext});
}

void PuzzleGameSceneManager::PlayPieceFittedSound() { SoundManager::Instance().PlaySound("puzzlePiece", fittedEffect); }

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
