#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/ui/animation/FadeAnimations.h"
#include "home/hub/PanController.h"

namespace Vantor::Kelvaro::Minigames::HUB {

/// The carousel's places, in order; an island's index is its value.
enum class GameIsland { EXTRA_1, BUBBLE_SLIME, PIRAMID, HAPINESS, TOY_KINGDOM, CANDY_KINGDOM, EXTRA_2 };

/// The older games hub: its islands stand on a carousel, one in the middle, one at each side, the rest out of view.
class GameWorldLeanAnimator : public Component {
 public:
  static constexpr char backKey[] = "gameWorldHubBack";
  /// The island in the middle; the middle one of all on the first visit of a run.
  static inline int currentSelection = -1;
  static inline Ref<GameWorldLeanAnimator> Instance;

  void MoveRight();
  void MoveLeft();
  /// Back to the places, as after a swipe too short to count.
  void ResetPosition() { PlaceIslands(releaseTravelTime); }
  void MoveToPosition(int index);
  /// Follows a swipe: toward the next place on the right for a positive share of a step, else on the left.
  void MovePercentage(float percentage);

  /// In carousel order.
  std::vector<Node> kingdoms;
  Vec3 leftAOB{0}, leftVisible{0}, activeWorld{0}, rightVisible{0}, rightAOB{0};
  float releaseTravelTime = 0.2f, travelTime = 0.2f;
  /// One banner for each island, in carousel order.
  std::vector<Ref<Marrek::CustomAnimations::FadeInGraphicAnimation>> bannerFadeIns;
  std::vector<Ref<Marrek::CustomAnimations::FadeOutGraphicAnimation>> bannerFadeOuts;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void PlaceIslands(float time);
  void ShowBanner(int index);
  void HideAllBanners();
  /// Where an island of that index rests while `currentSelection` is in the middle.
  Vec3 SlotOf(int index) const;
  /// The place next to that one, one step to the right (`side` 1) or to the left (-1).
  Vec3 NextSlot(int index, int side) const;
};

/// Turns a horizontal swipe into the carousel's preview, and its end into a step or a spring back.
class GameHubWorldSwipeController : public HubWorld::HubDragSurface {
 public:
  /// Their distance, in screen pixels, is one full step.
  Node dragInitTriggerMark, dragEndTriggerMark;
  /// The share of a step that a swipe must cover to count.
  float dragPercentageToTrigger = 0.25f;
  Signal<> onDragEndLeft, onDragEndRight, onCancel;

 protected:
  void OnStart() override;
  void BeginDrag(Vec2 position) override { dragInit_ = position; }
  void Drag(Vec2 position) override;
  void EndDrag(Vec2 position) override;

 private:
  Vec2 dragInit_{0};
  float minDragUnits_ = 1;
};

/// Opens the game of the island in the middle.
class GamesHubSceneManager : public Component {
 public:
  static constexpr char backKey[] = "gamesHubBack";

  void OnSlimeClick();
  void OnPiramidClick();
  void OnHappinessClick();
  void OnToyClick();
  void OnCandyClick();
  void OnExtra1Click() {}
  void OnExtra2Click() {}
  void SetIsClickable(bool value) { isClickable = value; }
  /// Only the happiness island can be opened so, and the home screen then comes back at it.
  void GotoGameDirectly(int gameIsland);

  AudioClip itemClickAudio;
  bool isClickable = false;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Open(GameIsland island, const std::string& scene);
};

}  // namespace Vantor::Kelvaro::Minigames::HUB
