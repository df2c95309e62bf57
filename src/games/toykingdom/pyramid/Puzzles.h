// The puzzles of the pyramid: the chest, the ropes, the jewel holder, the sand heap and the sphinx.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Pointer.h"
#include "engine/render/Light2D.h"
#include "engine/text/Label.h"
#include "framework/ui/animation/FadeAnimations.h"
#include "framework/ui/animation/MotionAnimations.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

using Marrek::CustomAnimations::FadeInGraphicAnimation;
using Marrek::CustomAnimations::FadeOutGraphicAnimation;
using Marrek::CustomAnimations::MultiFadeInAnimator;
using Marrek::CustomAnimations::MultiFadeOutAnimator;
using Marrek::CustomAnimations::TransformPositionAnimation;

/// Two carved symbols on the chest; "x" and "=" open it.
class ChestMiniGame : public Component {
 public:
  void OnFirstSimbolClick() { Turn(firstSimbolText); }
  void OnSecondSimbolClick() { Turn(secondSimbolText); }

  Ref<Label> firstSimbolText, secondSimbolText;
  Ref<Animator> chestAnimator;
  Ref<TapArea> chestCollider;
  AudioClip chestOpenClip;
  bool isGameWon = false;

 protected:
  void OnStart() override;

 private:
  void Turn(Ref<Label> label);
};

class BirdInChest : public Component {
 public:
  void OnClick();

  Ref<FadeOutGraphicAnimation> fadeOutGraphicAnimation;
  AudioClip pickItemClip;
  /// Set by the pick itself.
  bool isPicked = false;
};

/// Two ropes that turn the weather over the sky window: rain fills the fountain, and the sun warms the land.
class RopesMiniGame : public Component {
 public:
  static constexpr float LOCK_TIME = 0.6f;

  void OnLeftRopeClick() { Pull(true); }
  void OnRightRopeClick() { Pull(false); }

  AudioClip ropeMoveClip, watherClip;
  Node fountainWater, hippoInFountain;
  Ref<Light2D> globalLight;
  Ref<MultiFadeInAnimator> castleWin;
  Node leftPos1, leftPos2, leftPos3, leftPos4, leftPos5, rightPos1, rightPos2, rightPos3, rightPos4, rightPos5;
  Node weatherPosition1, weatherPosition2, weatherPosition3;
  Ref<TransformPositionAnimation> ropeLeft, ropeRight, weatherCold, weatherRain, weatherSunny;
  float animSpeed = 0.5f;
  bool ropesClickable = true;
  int ropeLeftPosition = 1, ropeRightPosition = 5;

 private:
  void Pull(bool left);
  void MoveWeather();
  void ReleaseFountain();
  void ReleaseSun();
};

class JewelHolder : public Component {
 public:
  void OnBirdClick();
  void OnHippoClick();
  void OnGnuClick();
  /// Takes the first of the three stones that is selected.
  void OnClick();

  AudioClip doorOpen, placeStone;
  Ref<FadeInGraphicAnimation> birdFadein, gnuFadein, hippoFadein;
  Node birdMainRoom, hippoMainRoom;
  Ref<SpriteRenderer> doorRenderer;
  float animTime = 0.3f;
  int jewelsPlaced = 0;

 private:
  enum class Stone { bird, hippo, gnu };
  bool TryPlace(Stone stone);
  void Refuse();
  void PlacementSpeech(int count);
};

class PiramidSecretStairs : public Component {
 public:
  void OnClick();

  AudioClip shovleUseClip;
  float animTime = 0.3f;
  Ref<MultiFadeInAnimator> coverRemainsFadeInAnimator;
  Ref<MultiFadeOutAnimator> coverFadeOutAnimator;
};

class Sphynx : public Component {
 public:
  static inline Action onWin;

  static bool hasFinishedGame() { return finished_; }
  /// Setting it runs `onWin` first.
  static void setHasFinishedGame(bool finished);

  void OnClick();

  std::string sphynxMiniGame;
  AudioClip doorOpenClip;
  Ref<TransformPositionAnimation> doorAnimation;

 protected:
  void OnDestroy() override;

 private:
  static inline bool finished_ = false;
};

class SphynxDoor : public Component {
 public:
  void OnClick();

  Ref<Sphynx> sphynx;
};

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
