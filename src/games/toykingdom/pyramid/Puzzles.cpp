/*
 * Decides what a tap on the chest, the ropes, the stone holder, the sand heap or the sphinx does.
 * Handlers check the shared play state, and some the current room, before they act, and solved
 * steps go back through PiramidGame so that other parts can see them. The ropes and the stones set
 * the two puzzles that the entry door asks for. The sphinx works through static members instead: a
 * tap stores onWin, and setHasFinishedGame runs it later.
 */
#include "games/toykingdom/pyramid/Puzzles.h"

#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/toykingdom/pyramid/Inventory.h"
#include "games/toykingdom/pyramid/Navigation.h"
#include "games/toykingdom/pyramid/PiramidGame.h"
#include "games/toykingdom/pyramid/Play.h"
#include "games/toykingdom/pyramid/Scenery.h"
#include "games/toykingdom/pyramid/Speech.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

using Marrek::Sound::SoundManager;
using namespace Play;
using EasyType = TransformPositionAnimation::EasyType;

constexpr float SUN_TIME = 0.6f;
// The order in which taps step through the symbols.
constexpr std::array<const char*, 5> SYMBOLS{"+", "-", "x", "/", "="};

bool Used(Item item) { return StateOf(item) == ItemState::used; }

}  // namespace

void ChestMiniGame::OnStart() { firstSimbolText->text = secondSimbolText->text = "+"; }

void ChestMiniGame::Turn(Ref<Label> label) {
  if (isGameWon) return;
  const auto found = std::ranges::find(SYMBOLS, label->text);
  // Steps to the next symbol and wraps at the end: "=" has index 4, and (4 + 1) % 5 is 0, which
  // gives "+". A text outside the table also restarts at "+".
  label->text = found == SYMBOLS.end() ? "+" : SYMBOLS[(found - SYMBOLS.begin() + 1) % SYMBOLS.size()];
  // Tested after each turn of either symbol, so their order does not matter. From "+" and "+", the
  // first needs two taps to reach "x" and the second four to reach "=".
  if (firstSimbolText->text != "x" || secondSimbolText->text != "=") return;
  chestAnimator->SetTrigger("Open");
  PlayEffect("chestOpenClip", chestOpenClip);
  isGameWon = true;
  PiramidGame::Instance->SolveChestPuzzle();
  Say("treasure3");
  chestCollider->SetEnabled(false);
}

void BirdInChest::OnClick() {
  if (isPicked || !Solved(Puzzle::chestPuzzle) || State().IsPicked(Item::flyingCreature)) return;
  // The object stays until the fade ends, so the pick is recorded first and a second tap in that
  // time adds nothing.
  isPicked = true;
  State().itemsStateDictionary[Item::flyingCreature] = ItemState::onInventory;
  PlayEffect("Pick", pickItemClip);
  Inventory().PickItem(PiramidItems::flyingCreature);
  FadeAndDestroy(fadeOutGraphicAnimation, PICK_FADE_TIME);
}

// A pull raises its own side by one and lowers the other, so the positions, which start at 1 and
// 5, keep a sum of 6 and stay within 1 to 5.
void RopesMiniGame::Pull(bool left) {
  if (Solved(Puzzle::ropePuzzle) || !ropesClickable) return;
  ropesClickable = false;
  // The lock of 0.6 seconds outlasts the default 0.5 second move, so one move ends before the next
  // starts. It is taken before the checks below, so a refused pull also holds the ropes.
  After(Seconds(LOCK_TIME), [this] { ropesClickable = true; });
  int& pulled = left ? ropeLeftPosition : ropeRightPosition;
  int& other = left ? ropeRightPosition : ropeLeftPosition;
  if (pulled > 4 || !In(Location::sunny)) return;
  ++pulled;
  --other;
  MoveWeather();
}

void RopesMiniGame::MoveWeather() {
  PlayEffect("ropeMoveClip", ropeMoveClip);
  // For each left position: the targets of the left and right ropes, and of the rain, sun and cold symbols.
  const std::array<std::array<Node, 5>, 5> targets{{
      {leftPos1, rightPos5, weatherPosition1, weatherPosition3, weatherPosition2},
      {leftPos2, rightPos4, weatherPosition3, weatherPosition1, weatherPosition2},
      {leftPos3, rightPos3, weatherPosition2, weatherPosition1, weatherPosition3},
      {leftPos4, rightPos2, weatherPosition2, weatherPosition3, weatherPosition1},
      {leftPos5, rightPos1, weatherPosition1, weatherPosition2, weatherPosition3},
  }};
  // Positions count from 1 and rows from 0, so left 3 reads row 2. The left position alone picks
  // the row, because the right one is 6 minus it.
  const auto& to = targets.at(ropeLeftPosition - 1);
  const auto move = [&](const Ref<TransformPositionAnimation>& mover, Node target, Action onEnd = {}) {
    mover->AnimateWorld(animSpeed, target.WorldPosition(), EasyType::easyOut, std::move(onEnd));
  };
  move(ropeLeft, to[0]);
  move(ropeRight, to[1]);
  move(weatherRain, to[2]);
  move(weatherSunny, to[3]);
  // All five moves take the same time, so one arrival stands for the whole set. The positions are
  // copied so that the test concerns this pull: 3 and 3 comes after two left pulls from the start,
  // 5 and 1 after four.
  move(weatherCold, to[4], {this, [this, left = ropeLeftPosition, right = ropeRightPosition] {
                              if (left == 3 && right == 3) ReleaseFountain();
                              if (left == 5 && right == 1) ReleaseSun();
                            }});
}

void RopesMiniGame::ReleaseFountain() {
  // The middle position can be reached again on the way back, for example from 4 and 2 by a right
  // pull; the speech and the water must not start twice.
  if (Solved(Puzzle::ropeFountain)) return;
  PiramidGame::Instance->SolveRopeFountainPuzzle();
  fountainWater.SetActive(true);
  hippoInFountain.SetActive(true);
  Say("stage3");
  SoundManager::Instance().PlaySound("watherClip", watherClip, SoundManager::soundEffect, true);
}

void RopesMiniGame::ReleaseSun() {
  if (Solved(Puzzle::ropePuzzle)) return;
  PiramidGame::Instance->SolveRopePuzzle();
  // Starting from the present intensity avoids a jump in the light. The end value equals the
  // default sunnySolvedLightIntensity of the camera animator but is not linked to it.
  const float from = globalLight->intensity;
  Tween::Value(globalLight, from, 1.1f, SUN_TIME, [light = globalLight](float value) { light->intensity = value; });
  castleWin->Animate(SUN_TIME);
  Say("stage2");
}

void JewelHolder::OnBirdClick() {
  if (!TryPlace(Stone::bird)) Refuse();
}

void JewelHolder::OnHippoClick() {
  if (!TryPlace(Stone::hippo)) Refuse();
}

void JewelHolder::OnGnuClick() {
  if (!TryPlace(Stone::gnu)) Refuse();
}

void JewelHolder::OnClick() {
  // The tries stop at the first stone that is accepted, so one tap places at most one, and the
  // refusal is given only when all three fail.
  if (!TryPlace(Stone::bird) && !TryPlace(Stone::hippo) && !TryPlace(Stone::gnu)) Refuse();
}

bool JewelHolder::TryPlace(Stone stone) {
  // This table and the fades below are indexed by Stone, so both must keep the order bird, hippo,
  // gnu.
  static constexpr std::array ITEMS{PiramidItems::flyingCreature, PiramidItems::hippoCreature,
                                    PiramidItems::gnuCreature};
  if (Inventory().TryToRemoveObstacle(ITEMS.at(int(stone))) != Result::success) return false;
  // The count is copied into the callback, so a stone placed during the fade cannot change which
  // speech this one gets.
  const int count = ++jewelsPlaced;
  const std::array fades{birdFadein, hippoFadein, gnuFadein};
  fades.at(int(stone))->AnimateWithAction(animTime, {this, [this, count] { PlacementSpeech(count); }});
  if (stone == Stone::bird) birdMainRoom.SetActive(true);
  if (stone == Stone::hippo) hippoMainRoom.SetActive(true);
  return true;
}

void JewelHolder::Refuse() {
  if (Inventory().HasSelectedItem()) return Say("stonePlacement7");
  if (jewelsPlaced == 0) return PlacementSpeech(0);
  // With one or two stones placed and nothing selected, a tap stays silent.
  if (Solved(Puzzle::jewelPuzzle)) Say("stonePlacement8");
}

void JewelHolder::PlacementSpeech(int count) {
  const auto sound = [this] { PlayEffect("stonePlacement", placeStone); };
  switch (count) {
    case 0:
      return Say("stonePlacement2");
    case 1:
      Say("stonePlacement3");
      return sound();
    case 2:
      // Names the stone still missing, which is the first one not yet used: with bird and gnu
      // placed, the hippo's line is spoken. This relies on placed stones being marked used by the
      // time the fade ends.
      if (!Used(Item::flyingCreature)) {
        Say("stonePlacement10");
      } else if (!Used(Item::gnuCreature)) {
        Say("stonePlacement9");
      } else if (!Used(Item::hippoCreature)) {
        Say("stonePlacement11");
      }
      return sound();
    case 3:
      // The door sound waits for the stone sound to end. The puzzle counts as solved only from
      // here, after the third stone's fade.
      PlayEffect("stonePlacement", placeStone, {this, [this] { PlayEffect("OpenDoor", doorOpen); }});
      doorRenderer->SetEnabled(false);
      Say(Solved(Puzzle::ropePuzzle) ? "stonePlacement6" : "stonePlacement5");
      return PiramidGame::Instance->SolveJewelPuzzle();
    default:
      return;
  }
}

void PiramidSecretStairs::OnClick() {
  if (!In(Location::sphynx)) return;
  // Read before the attempt below, so the hint depends on where the shovel was at the moment of
  // the tap.
  const ItemState shovel = State().StateOf(Item::shovel);
  // Once uncovered, the heap serves as the way to the secret room and needs no shovel.
  if (Solved(Puzzle::hiddenStairsReveal)) return PiramidNavigationController::Instance->OnSecrectClick();
  if (Inventory().TryToRemoveObstacle(PiramidItems::shovel) != Result::success) {
    return Say(shovel == ItemState::onInventory ? "secretStairs2" : "secretStairs1");
  }
  coverFadeOutAnimator->Animate(animTime);
  coverRemainsFadeInAnimator->Animate(animTime);
  PlayEffect("shovleUseClip", shovleUseClip);
  PiramidGame::Instance->SolveHiddenStairsReveal();
}

void Sphynx::setHasFinishedGame(bool finished) {
  if (finished) onWin();
  finished_ = finished;
}

void Sphynx::OnClick() {
  if (!In(Location::sphynx)) return;
  if (PiramidInventoryController::Instance->HasSelectedItem()) return Say("sphynx3");
  if (finished_) return Say("sphynx2");
  Instantiate(sphynxMiniGame);
  // Each opening replaces the stored callback, so the door is animated once on a win, however
  // often the game was opened.
  onWin = {this, [this] {
             PlayEffect("SphynxDoor", doorOpenClip);
             doorAnimation->Animate(0.5f, 0.3f);
           }};
}

void Sphynx::OnDestroy() {
  // Both members are static and would carry this play's result, and a callback into a destroyed
  // object, into the next one.
  finished_ = false;
  onWin = {};
}

void SphynxDoor::OnClick() {
  // Until SolveSphynx has been called, the door behaves as the sphinx itself. It asks the play
  // state, not the static finished flag.
  if (!Solved(Puzzle::sphynx)) return sphynx->OnClick();
  PiramidNavigationController::Instance->OnBToCDoorClick();
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
