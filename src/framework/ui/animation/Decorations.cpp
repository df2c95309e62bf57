/*
 * Runs motion that is only for show, partly through tweens set up once in `OnStart` and partly by
 * work done in each frame. The snake's tween moves the head alone, and `OnUpdate` then hands that
 * x down the pieces. The background shifts `offset` along `scroll` in each frame, while a short
 * routine, started again after it has ended, aims `scroll` anew.
 */
#include "framework/ui/animation/Decorations.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace Vantor {
namespace {

constexpr float FULL_TURN = 360;

constexpr float SWAY_REACH = 2;
constexpr float SWAY_TIME = 0.7f;
/// The share of the way that a piece closes in a frame: more in a longer frame, up to `SLOW_FRAME` seconds.
constexpr float LEAST_FOLLOW = 0.3f, MOST_FOLLOW = 0.95f, SLOW_FRAME = 0.1f;

constexpr float COINS_TEXT_Y = 20;
constexpr float COINS_TEXT_TIME = 0.6f;

void SetX(Node node, float x) { node.SetPosition(Vec2(x, node.Position().y)); }

}  // namespace

// Half a turn in half of `animTime` keeps the speed of a whole turn in `animTime`: with 4, that is
// 180 degrees in 2 seconds.
void GlowRotation::OnStart() { Tween::RotateBy(Object(), FULL_TURN / 2, animTime / 2).Loop(); }

void SnakeAnimation::OnEnable() {
  SetX(head, 0);
  for (Node piece : pieces) SetX(piece, 0);
}

void SnakeAnimation::OnStart() {
  Tween::Value(this, -SWAY_REACH, SWAY_REACH, SWAY_TIME, [this](float x) { SetX(head, x); })
      .Ease(Ease::InOutSine)
      .PingPong();
}

void SnakeAnimation::OnUpdate() {
  // A frame of 0.02 s is a fifth of `SLOW_FRAME`, so the share is 0.3 + 0.2 * 0.65 = 0.43.
  const float follow = Lerp(LEAST_FOLLOW, MOST_FOLLOW, Time::Delta() / SLOW_FRAME);
  Node ahead = head;
  // Neck first, because each piece follows the place that the one ahead has just taken. With a
  // share of 0.5, a head at 2 pulls resting pieces to 1, 0.5 and 0.25 in one frame.
  for (Node piece : pieces) {
    SetX(piece, Lerp(piece.Position().x, ahead.Position().x, follow));
    ahead = piece;
  }
}

void MovingBGPattern::OnWake() {
  if (!image) image = Object().Get<RawImage>();
  ShowOffset();
}

void MovingBGPattern::OnStart() {
  if (!rectTransform) rectTransform = Object();
  if (!parentRectTransform) parentRectTransform = Object();
  // The side of the square is the parent's diagonal: 300 by 400 gives 500.
  rectTransform.SetSize(Vec2(glm::length(parentRectTransform.Size())));
  currentDegree_ = initialDegree;
}

void MovingBGPattern::OnUpdate() {
  // Subtracted, because moving the uv window one way makes the pattern appear to move the other
  // way.
  offset -= scroll * Time::Delta();
  ShowOffset();
  if (!updatingScroll_) updatingScroll_ = StartRoutine(UpdateDirection());
}

Routine MovingBGPattern::UpdateDirection() {
  scroll = DegreeToVector2(currentDegree_) * speed;
  currentDegree_ += stepDegree;
  if (currentDegree_ > FULL_TURN) currentDegree_ = 0;
  co_await Seconds(updateDelay);
}

void RewardCoinsText::OnStart() {
  Tween::MoveY(Object(), COINS_TEXT_Y, COINS_TEXT_TIME).Ease(Ease::OutQuad);
  // The delay equals the tween's time, so the text goes just as its rise ends.
  Destroy(Object(), COINS_TEXT_TIME);
}

}  // namespace Vantor
