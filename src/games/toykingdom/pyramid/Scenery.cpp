/*
 * Answers taps on the scenery of each wing with a spoken hint, a pick-up or a small animation.
 * Most handlers first test the current room, then go through the play state in a fixed order where
 * the first match chooses the line, so moving a test changes what is said. Pick-ups set their own
 * flag, fade the object out, hand the item to the inventory and mark it as held. Those marks steer
 * later hints and puzzles, such as the sickle that frees the hippo and the javelin that drops the
 * gnu stone.
 */
#include "games/toykingdom/pyramid/Scenery.h"

#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/toykingdom/pyramid/Inventory.h"
#include "games/toykingdom/pyramid/Navigation.h"
#include "games/toykingdom/pyramid/PiramidGame.h"
#include "games/toykingdom/pyramid/Play.h"
#include "games/toykingdom/pyramid/SceneManager.h"
#include "games/toykingdom/pyramid/Speech.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

using Marrek::Sound::SoundManager;
using namespace Play;

}  // namespace

void PlayEffect(const std::string& key, const AudioClip& clip, Action onEnd) {
  SoundManager::Instance().PlaySound(key, clip, SoundManager::soundEffect, false, std::move(onEnd));
}

void FadeAndDestroy(Ref<FadeOutGraphicAnimation> fade, float seconds) {
  // The fade component is the callback's owner as well as the way to the object, so nothing here
  // depends on the component that asked for the fade.
  fade->AnimateWithAction(seconds, {fade, [fade] { Destroy(fade->Object()); }});
}

void PiramidChestClick::OnClick() {
  if (isPlaying) return;
  isPlaying = true;
  // The exchange returns the old value and leaves true behind, so the first tap gets the first
  // line and a later tap that passes the check above gets the second.
  if (!std::exchange(hasFirstInteraction, true)) return Say("treasure1");
  Say("treasure2");
}

void PiramidFountainClick::OnFountainTopClick() {
  if (!In(Location::fountain)) return;
  if (!Solved(Puzzle::ropeFountain)) return Say("fountain1");
  if (StateOf(Item::sickle) == ItemState::onStage) return Say("fountain2");
  // With the sickle picked up and the hippo still in place, no line is spoken.
  if (State().IsPicked(Item::hippoCreature)) return Say("fountain3");
}

void PiramidFountainClick::OnFountainBottomClick() {
  if (!In(Location::fountain)) return;
  // Cutting the hippo free needs the sickle to be accepted and the hippo not yet taken. Otherwise
  // control falls through to the hints below.
  if (Inventory().TryToRemoveObstacle(PiramidItems::sickle) == Result::success && !isPicked) {
    PlayEffect("Fountain", pickItemClip);
    SetState(Item::hippoCreature, ItemState::onInventory);
    SetState(Item::sickle, ItemState::used);
    Inventory().PickItem(PiramidItems::hippoCreature);
    hippoFadeOutGraphicAnimation->Animate(PICK_FADE_TIME);
    isPicked = true;
    return Say("hippo3");
  }
  // The hints go from a wrong item in hand, to a sickle held but not selected, to one not yet
  // found. The last line is left for a sickle already used.
  if (Selected()) return Say("warrior4");
  if (StateOf(Item::sickle) == ItemState::onInventory) return Say("hippo2");
  if (StateOf(Item::sickle) == ItemState::onStage) return Say("hippo1");
  if (State().IsPicked(Item::hippoCreature)) return Say("fountain3");
}

void PiramidFountainClick::OnDestroy() {
  // The first key belongs to the hippo's pick-up above, the second to the water that the ropes
  // release.
  SoundManager::Instance().StopSound("Fountain");
  SoundManager::Instance().StopSound("watherClip");
}

void PiramidPapyrus::OnClick() {
  if (!In(Location::sphynx)) return;
  if (Selected()) return Say("papyrus2");
  // The papyrus opens while the sphinx or the ropes are unsolved, with a different line for each;
  // after both, only a line is spoken.
  if (!Solved(Puzzle::sphynx)) {
    Say("papyrus1");
    PapyrusDialog::Show();
  } else if (!Solved(Puzzle::ropePuzzle)) {
    Say("papyrus3");
    PapyrusDialog::Show();
  } else {
    Say("papyrus4");
  }
}

void PiramidPlant::OnClick() {
  if (!In(Location::fountain)) return;
  if (Selected()) return Say("plant3");
  Say(Solved(Puzzle::ropeFountain) ? "plant2" : "plant1");
}

void PiramidStepsHintClick::OnClick() {
  if (In(Location::fountain)) Say("steps1");
}

void PiramidWindows::OnClick() {
  // Tested before the room, so this line can be spoken from any room, unlike the ones below.
  if (Selected()) return Say("windows3");
  if (!In(Location::sphynx)) return;
  if (!Solved(Puzzle::sphynx)) return Say("windows1");
  if (StateOf(Item::shovel) == ItemState::onStage) return Say("windows2");
  if (Solved(Puzzle::ropePuzzle) && State().IsPicked(Item::hippoCreature)) return Say("windows5");
  Say("windows4");
}

void PiramidShovel::OnClick() {
  if (isPicked || !In(Location::fountain)) return;
  // Set before the fade, because the shovel can still be tapped until it is destroyed.
  isPicked = true;
  PlayEffect("ShovelPick", pickObject);
  FadeAndDestroy(shovelFadeOut, PICK_FADE_TIME);
  Inventory().PickItem(PiramidItems::shovel);
  SetState(Item::shovel, ItemState::onInventory);
}

void SunnyWallClick::OnClick() {
  if (Selected()) return Say("stage5");
  if (!In(Location::sunny)) return;
  // The event goes out from the speech's callback rather than at the tap, and only while the ropes
  // are unsolved.
  if (!Solved(Puzzle::ropePuzzle)) return Say("stage1", {this, [this] { onClick.Emit(); }});
  Say("stage4");
}

void StoneHolder::OnClick() {
  if (Solved(Puzzle::jewelPuzzle)) return;
  Say(Selected() ? "stoneHolder2" : "stoneHolder1");
}

void StoneHolderClick::OnClick() {
  // Must come before the solved test: the puzzle is marked solved as the reveal begins, so a tap
  // during the animation would otherwise leave for the jewel box.
  if (isAnimating) return;
  if (Solved(Puzzle::creatureStonesHolderReveal)) return PiramidNavigationController::Instance->GoToJewelBox();
  isAnimating = true;
  PlayEffect("MoveBrick", moveBrick);
  PiramidGame::Instance->SolveCreatureStonesHolderReveal();
  uncoverSprite->Object().SetActive(true);
  fadeInCoverOnGround->Animate(animTime);
  // The cover fades out while its copy on the ground fades in; then the copy drops for twice as
  // long. Taps are accepted again after three times animTime, when it has landed.
  fadeOutCover->AnimateWithAction(animTime, {this, [this] {
                                               Tween::Move(fadeInCoverOnGround->Object(), stoneFinalPosition,
                                                           2 * animTime)
                                                   .Ease(Ease::OutBounce)
                                                   .OnComplete({this, [this] {
                                                                  Say("stonePlacement1");
                                                                  isAnimating = false;
                                                                }});
                                             }});
}

void WarriorStatueClick::OnClick() {
  if (!In(Location::warrior)) return;
  // Kept for the whole class: OnJavelinClick reads it to choose a line for a child who has already
  // met the statue.
  hasInteraction = true;
  // Taken before the attempt, so the lines below reflect the javelin as it was when the statue was
  // tapped.
  const ItemState javelin = StateOf(Item::javelin);
  const Result result = Inventory().TryToRemoveObstacle(PiramidItems::javelin);
  if (result == Result::failureWrongItem) return DisplaySpeech(3);
  if (result == Result::success) return DropStone();
  if (javelin == ItemState::onInventory) return DisplaySpeech(1);
  DisplaySpeech(javelin == ItemState::used ? 4 : 0);
}

void WarriorStatueClick::DropStone() {
  // Each step starts from the end of the one before: the javelin appears, the jewel changes over,
  // then it falls. The speech comes after four times animTime.
  javelineFadeIn->AnimateWithAction(animTime, {this, [this] {
                                                 jewelFadeIn->Animate(animTime);
                                                 jewelFadeOut->AnimateWithAction(
                                                     animTime, {this, [this] {
                                                                  PlayEffect("JewelFall", stoneFalling);
                                                                  Tween::Move(jewelFadeIn->Object(), jewelFallPosition,
                                                                              2 * animTime)
                                                                      .Ease(Ease::InOutCubic)
                                                                      .OnComplete({this, [this] { DisplaySpeech(2); }});
                                                                }});
                                               }});
}

void WarriorStatueClick::DisplaySpeech(int speech) {
  // The argument counts from 0 and the speech keys from 1, so 3 says "warrior4". A number outside
  // 0 to 4 says nothing.
  if (speech >= 0 && speech <= 4) Say("warrior" + std::to_string(speech + 1));
}

void WarriorStatueClick::OnJewelClick() {
  if (isPicked || !In(Location::warrior)) return;
  // The jewel can be taken only once the javelin is used. The warrior counts as solved at this
  // pick-up, not when the stone falls.
  if (StateOf(Item::javelin) == ItemState::used) {
    isPicked = true;
    PlayEffect("JewelPick", pickObject);
    jewelGroundFadeOut->Animate(animTime);
    SetState(Item::gnuCreature, ItemState::onInventory);
    Inventory().PickItem(PiramidItems::gnuCreature);
    PiramidGame::Instance->SolveWarrior();
  } else if (StateOf(Item::gnuCreature) == ItemState::onStage) {
    Say("gnu1");
  }
}

void PiramidSecretWarriorPuzzle::OnSickleClick() {
  if (hasSickle || !In(Location::secretRoom)) return;
  hasSickle = true;
  PlayEffect("SicklePick", pickObject);
  FadeAndDestroy(sickleFadeOut, PICK_FADE_TIME);
  Inventory().PickItem(PiramidItems::sickle);
  SetState(Item::sickle, ItemState::onInventory);
  // The second line is for a child who has already set the fountain running.
  Say(Solved(Puzzle::ropeFountain) ? "hook2" : "hook1");
}

void PiramidSecretWarriorPuzzle::OnJavelinClick() {
  if (hasJavelin || !In(Location::secretRoom)) return;
  // Set at once, so a tap during the fade cannot add a second javelin.
  hasJavelin = true;
  PlayEffect("JavelinPick", pickObject);
  FadeAndDestroy(javelinFadeOut, PICK_FADE_TIME);
  Inventory().PickItem(PiramidItems::javelin);
  SetState(Item::javelin, ItemState::onInventory);
  Say(WarriorStatueClick::hasInteraction ? "weapon2" : "weapon1");
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
