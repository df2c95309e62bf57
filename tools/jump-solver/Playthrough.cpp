/*
 * Steps a level frame by frame with fed touches, and tells from the character's state when a jump
 * is over. A level has to be opened first, since a drag reaches the character through
 * `PlayerController::Instance`. A drag is `Press` and then `Release`. Both `Open` and `Release`
 * end in `Settle`, which returns at rest, at the rope or when its time runs out.
 */
#include "jump-solver/Playthrough.h"

#include "app/Register.h"
#include "app/tables/Scenes.h"
#include "device/Register.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "framework/Register.h"
#include "framework/ui/speech/SpeechBubbles.h"
#include "games/runner/jump/flow/GameManager.h"
#include "games/runner/jump/level/LevelSceneManager.h"
#include "games/runner/jump/pieces/Platforms.h"
#include "games/runner/jump/player/PlayerController.h"
#include "games/runner/jump/scenes/JumpScenes.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

/// Longer than the character stays on a spring, and than a speech takes to appear.
constexpr float REST_TIME = 0.4f;
constexpr float LONGEST_FLIGHT = 10;
/// The finger lies at its last point for these frames, which is enough for a physics step to see it.
constexpr int AIM_FRAMES = 2;
/// On the wide touch area, and not on the character itself.
const Vec2 PRESS_OFFSET{0, -1.5f};

}  // namespace

Vec2 SlingDrag::Offset() const {
  const float radians = glm::radians<float>(angle);
  // The character flies away from the finger, hence the minus: angle 90 at strength 50 puts the
  // finger straight below, at half of `maxArrowMagnitude`.
  return -Vec2(std::cos(radians), std::sin(radians)) * (Sling().maxArrowMagnitude * strength / 100);
}

Playthrough::Playthrough(Runtime& runtime) : runtime_(runtime) {
  Marrek::Register();
  Kelvaro::Register();
  Plugin::Register();
  RegisterScenes();
  Packages::InstallAllLocally();
  Time::SetFrameRate(FRAME_RATE);
}

bool Playthrough::Open(int levelIndex) {
  const Ref<Level> before = Level::Instance;
  GameManager::Instance().LoadLevel(levelIndex, [] { Stage::Load(Scenes::JA_LEVEL); });
  // `before` is never reassigned, so after an earlier level the wait ends early only once that
  // reference has turned null and a new instance stands. It gives up after 30 frames.
  for (int frame = 0; frame < FRAME_RATE && (before || !Level::Instance); ++frame) Frame();
  return Level::Instance && Settle();
}

bool Playthrough::BreakPlatforms() {
  const auto platforms = Stage::FindAll<DestructiblePlatform>();
  for (const auto& platform : platforms) Destroy(platform->Object());
  return !platforms.empty();
}

bool Playthrough::Play(const SlingDrag& drag) {
  Press(drag.wait);
  return Release(drag);
}

void Playthrough::Press(int wait) {
  for (int frame = 0; frame < wait * FRAME_RATE; ++frame) Frame();
  Touch(TouchPhase::Began, PRESS_OFFSET);
  // This is 15 - 2 = 13 frames; the two that `Release` adds at the aimed point complete
  // `HOLD_TIME`.
  Touch(TouchPhase::Moved, PRESS_OFFSET, HOLD_TIME * FRAME_RATE - AIM_FRAMES);
}

bool Playthrough::Release(const SlingDrag& drag) {
  Touch(TouchPhase::Moved, drag.Offset(), AIM_FRAMES);
  Touch(TouchPhase::Ended, drag.Offset());
  return Settle();
}

bool Playthrough::HasReachedRope() const { return !PlayerController::Instance->Object().Get<Body2D>(); }

Vec2 Playthrough::Position() const { return PlayerController::Instance->Object().WorldPosition(); }

void Playthrough::Touch(TouchPhase phase, Vec2 offset, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Worked out anew each frame, so that the finger keeps its offset from a character that moves
    // meanwhile.
    const Vec2 pixel = PlayerController::Instance->inputCamera->WorldToScreen({Position() + offset, 0});
    Input::Feed(Input::TouchEvent{0, phase, pixel});
    Frame();
  }
}

bool Playthrough::Settle() {
  const PlayerController& player = *PlayerController::Instance;
  int resting = 0;
  for (int frame = 0; frame < LONGEST_FLIGHT * FRAME_RATE; ++frame) {
    Frame();
    if (HasReachedRope()) return true;
    if (Marrek::Speech::Scripts::SpeechController::Instance->isActive()) {
      Touch(TouchPhase::Began, PRESS_OFFSET);
      Touch(TouchPhase::Ended, PRESS_OFFSET);
    }
    const bool presented = player.switchCameraButton.IsActive();
    // A single frame off the ground starts the count again: rest takes 12 grounded frames in a
    // row, with the camera button active.
    resting = presented && player.playerAnimator->isGrounded() ? resting + 1 : 0;
    if (resting >= REST_TIME * FRAME_RATE) return true;
  }
  return false;
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
