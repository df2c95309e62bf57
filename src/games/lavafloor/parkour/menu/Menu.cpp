/*
 * Drives the scenes around the levels: the level menu, the results and the two story scenes. The
 * menu opens a level by its index and stores that index, which the unlock test, the saved gems and
 * the results title all count from 0. The results read the static tallies left by the level and
 * count them up, gems first and enemies after. The story scenes are timelines of delayed steps,
 * all set going in OnStart. Scene objects are mostly optional, and a step skips those that are not
 * set.
 */
#include "games/lavafloor/parkour/menu/Menu.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/covers/FadeScreenView.h"
#include "games/lavafloor/parkour/ParkourData.h"
#include "games/lavafloor/parkour/chase/Chase.h"
#include "games/lavafloor/parkour/level/ParkourLevel.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {
namespace {

using Marrek::FadeScreenView;
using Marrek::Sound::SoundManager;
namespace Navigator = Marrek::Navigation::Navigator;

constexpr int LEVEL_GEMS = ParkourInfoController::LEVEL_GEMS;

// The action waits for the screen to be covered; with no fade view it runs at once.
void Cover(Action then) {
  if (FadeScreenView::Instance) {
    FadeScreenView::Instance->FadeIn(std::move(then));
  } else {
    then();
  }
}

void Uncover() {
  if (FadeScreenView::Instance) FadeScreenView::Instance->FadeOut();
}

void Switch(const Ref<VirtualCamera>& off, const Ref<VirtualCamera>& on) {
  if (off) off->SetEnabled(false);
  if (on) on->SetEnabled(true);
}

}  // namespace

// Built on the first call and shared after that. The position in the list is the level number, so
// 4 is the dragon level.
const ParkourLevelsSO& ParkourLevels() {
  static const ParkourLevelsSO levels{
      {"LF_ParkourIntro", "LF_Parkour2", "LF_Parkour3", "LF_Parkour4", "LF_ParkourDragon"}};
  return levels;
}

void ParkourMenuView::OnStart() {
  // NavigateBack in the listener below depends on this target.
  Navigator::SetBackScene(SPLASH);
  Marrek::Navigation::BackController::Instance().RegisterBackListener(BACK_MENU,
                                                                      {this, [] { Navigator::NavigateBack(); }});
  SoundManager::Instance().KillAllSounds();
  SoundManager::Instance().PlaySound(BACKGROUND_SOUND_KEY, backgroundMusic, SoundManager::backgroundMusic, true, {},
                                     0.4f);
  Uncover();
}

void ParkourMenuView::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  Marrek::Navigation::BackController::Instance().UnregisterBackListener(BACK_MENU);
}

void ParkourMenuView::LoadLevel(int level) {
  // A second click while loading is dropped, and so is an index outside the list: with five
  // levels, 0 to 4 pass.
  if (isLoading || level < 0 || level >= std::ssize(parkourLevels.levels)) return;
  isLoading = true;
  Navigator::NavigateWithTransition(parkourLevels.levels[level], LOADING);
  // The finish of the level saves its gems under this index, and the results take their title from
  // it.
  LavaData().SetParkourCurrentLevel(level);
}

void ParkourMenuView::BackParkour() {
  if (!isLoading) Navigator::Navigate(SPLASH);
}

// Progress 2 opens levels 0, 1 and 2.
bool ParkourLevelSelector::IsLevelUnlocked() const { return LavaData().GetParkourProgressLevel() >= level; }

void ParkourLevelSelector::OnStart() {
  if (!IsLevelUnlocked()) {
    if (gemParent) gemParent.SetActive(false);
    if (numberParent) numberParent.SetActive(false);
    if (padlock) padlock.SetActive(true);
    if (button) button->interactable = false;
    // A locked level shows only its padlock, so its gems are not looked up.
    return;
  }
  if (padlock) padlock.SetActive(false);
  const int best = LavaData().GetLevelGems(level);
  if (gemText) gemText->text = fmt::format("{}/{}", best, LEVEL_GEMS);
  if (gemFill) gemFill->fillAmount = static_cast<float>(best) / LEVEL_GEMS;
}

void ParkourLevelSelector::OnClick() {
  // Asked again here because the button reference that OnStart disables is optional.
  if (IsLevelUnlocked() && ParkourMenuView::Instance) ParkourMenuView::Instance->LoadLevel(level);
}

void ParkourResults::OnStart() {
  SetPlayerVictoryAnimation();
  SetCurrentLevel();
  SetGems();
  Uncover();
  // Has to come before the victory music, which it would otherwise silence.
  SoundManager::Instance().KillAllSounds();
  SoundManager::Instance().PlaySound("VictoryMusic", victoryMusic, SoundManager::soundEffect, false, {}, 1);
}

void ParkourResults::SetPlayerVictoryAnimation() {
  static constexpr const char* CHEERS[] = {"victory", "victory2", "victory3"};
  // Relies on Range leaving out its upper end, as index 3 would lie past the three cheers.
  if (playerAnimator) playerAnimator->SetBool(CHEERS[Random::Range(0, 3)], true);
}

void ParkourResults::SetCurrentLevel() {
  // Levels count from 0 and the title from 1, so level 0 reads "FASE 1".
  if (levelText) levelText->text = fmt::format("FASE {}", LavaData().GetParkourCurrentLevel() + 1);
}

// The text is floored while the bar keeps the fraction: at 3.7 the label says 3/10 and the bar
// stands at 0.37. The enemies start counting only when this tween completes.
void ParkourResults::SetGems() {
  Tween::Value(this, 0.0f, static_cast<float>(ParkourInfoController::gemsCollected), COUNT_TIME,
               [this](float value) {
                 if (gemsText) gemsText->text = fmt::format("{}/{}", static_cast<int>(std::floor(value)), LEVEL_GEMS);
                 if (gemFillImage) gemFillImage->fillAmount = value / LEVEL_GEMS;
               })
      .Ease(Ease::InQuad)
      .OnComplete({this, &ParkourResults::SetEnemies});
}

void ParkourResults::SetEnemies() {
  Tween::Value(this, 0.0f, static_cast<float>(ParkourInfoController::enemiesKilled), COUNT_TIME, [this](float value) {
    if (enemiesText) enemiesText->text = std::to_string(static_cast<int>(std::floor(value)));
  }).Ease(Ease::InQuad);
}

void ParkourResults::ContinueButton() {
  // exchange hands back the old value, so the first press passes and later ones return.
  if (std::exchange(homePressed, true)) return;
  Cover([] { Navigator::Navigate("LF_ParkourMenu"); });
}

// Times run from the moment of the call. OnStart schedules its steps together, so moving one of
// them shifts no other.
void ParkourIntroCutsceneManager::At(float seconds, std::function<void()> step) {
  Tween::Delay(this, seconds, std::move(step));
}

void ParkourIntroCutsceneManager::Fade(bool cover) {
  if (cover) {
    Cover({});
  } else {
    Uncover();
  }
}

void ParkourIntroCutsceneManager::ShakeScreen() { LavaFloor::ShakeScreen(20); }

// Several steps depend on the length of a tween started in an earlier one, so change a time and
// its tween together.
void ParkourIntroCutsceneManager::OnStart() {
  Fade(false);
  // A local, so the delayed steps capture it by copy; a reference would be dead when they run.
  const auto walk = [this](bool walking) {
    if (playerAnimator) playerAnimator->SetBool("walk", walking);
  };
  // The character runs in.
  if (player) Tween::MoveX(player, runToX, 3);
  if (playerAnimator) playerAnimator->SetBool("ground", true);
  walk(true);
  // The run along x takes 3 seconds, so walking stops as the character arrives.
  At(3, [this, walk] {
    walk(false);
    Switch(cam1, cam2);
  });
  At(6, [this] { Switch(cam2, cam3); });
  At(9, [this] {
    if (dragon) {
      Tween::MoveX(dragon, dragonX, 0.3f);
      Tween::MoveY(dragon, dragonY, 0.3f);
    }
    ShakeScreen();
    SoundManager::Instance().PlaySound("DragonLandind", landingSound, SoundManager::soundEffect, false, {}, 1);
  });
  At(10, [this] {
    Switch(cam3, cam4);
    // Without a target the camera still switches, but the gems stay where they are.
    if (!dragonTarget) return;
    const Vec3 to = dragonTarget.WorldPosition();
    // The flight lasts one second and ends at 11, before the gems are destroyed at 12.
    for (const Node& gem : gems) {
      if (!gem) continue;
      Tween::MoveX(gem, to.x, 1);
      Tween::MoveY(gem, to.y, 1);
      Tween::MoveZ(gem, to.z, 1);
    }
  });
  At(12, [this] {
    for (const Node& gem : gems) Destroy(gem);
    if (animatedDragon) animatedDragon->SetTrigger("Cast Spell");
    if (dragonSource) dragonSource->Play();
    ShakeScreen();
  });
  At(15.28f, [this] {
    if (dragon) dragon.SetActive(false);
    if (dragonTarget) Spawn(portalEffect, Object(), dragonTarget.WorldPosition(), dragonTarget.Rotation());
    SoundManager::Instance().PlaySound("TeleportSound", teleportSound, SoundManager::soundEffect, false, {}, 1);
  });
  At(16.28f, [this] {
    if (portal) portal.SetActive(true);
  });
  At(17.28f, [this] { Switch(cam4, cam5); });
  // The walk takes 2 seconds and ends at 20.28, when the character is hidden and the portal effect
  // appears.
  At(18.28f, [this, walk] {
    if (player) {
      Tween::MoveX(player, portalX, 2);
      Tween::MoveZ(player, portalZ, 2);
    }
    walk(true);
  });
  At(19.78f, [this] {
    // The walk tweens only x and z, which leaves the height to the body. The jump comes 1.5
    // seconds into the walk, half a second before the character vanishes.
    if (rb3d) rb3d->velocity.y += 22;
    if (playerAnimator) {
      playerAnimator->SetBool("jump", true);
      playerAnimator->SetBool("ground", false);
    }
  });
  At(20.28f, [this] {
    if (player) player.SetActive(false);
    if (effectReference) Spawn(portalEffect, Object(), effectReference.WorldPosition(), effectReference.Rotation());
    SoundManager::Instance().PlaySound("TeleportSound", teleportSound, SoundManager::soundEffect, false, {}, 1);
  });
  At(21.28f, [this] { Fade(true); });
  // Loading follows the start of the fade by a fixed second and does not wait for the fade to
  // report back.
  At(22.28f, [this] { LoadLevel(); });
}

void ParkourIntroCutsceneManager::LoadLevel() {
  Navigator::NavigateWithTransition(levelToLoad, ParkourMenuView::LOADING);
  // The opening holds index 0 in the level list, so the level it leads to is saved and titled as
  // level 0.
  LavaData().SetParkourCurrentLevel(0);
}

// Both delays count from here. The character walks from 1 to 1.5 seconds, so the cheer, the camera
// change and the canvases come as the walk ends.
void ParkourEndingCutscene::OnStart() {
  Uncover();
  Tween::Delay(this, 1, [this] {
    // Must precede the teleport sound, which it would cut off.
    SoundManager::Instance().KillAllSounds();
    if (player) player.SetActive(true);
    if (effectReference) Spawn(portalEffect, Object(), effectReference.WorldPosition(), effectReference.Rotation());
    SoundManager::Instance().PlaySound("TeleportSound", teleportSound, SoundManager::soundEffect, false, {}, 0.6f);
    if (player) Tween::MoveX(player, walkToX, 0.5f);
  });
  Tween::Delay(this, 1.5f, [this] {
    SoundManager::Instance().PlaySound("VictoryMusic", victoryMusic, SoundManager::soundEffect, false, {}, 1);
    if (playerAnimator) playerAnimator->SetBool("victory", true);
    Switch(cam1, cam2);
    if (continueCanvas) continueCanvas.SetActive(true);
    if (victoryCanvas) victoryCanvas.SetActive(true);
  });
}

void ParkourEndingCutscene::LoadNextScene() {
  // Only the first press navigates.
  if (std::exchange(leaving_, true)) return;
  Navigator::Navigate("LF_ParkourMenu");
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
