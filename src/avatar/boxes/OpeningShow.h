// The party around a present, shared by the reward boxes and the monthly gift: the box falls in, shakes to a drum roll
// while a hand points at it, bursts open on a tap and gives up its rewards one by one. A subclass says what is inside
// and how the show ends:
//
//   struct MonthlyPrizeLayoutReferences : ShowLook { MonthlyPrizeLayoutTheme theme; };
//
//   class MonthlyRewardDialog : public OpeningShow {
//     void Show(...) { Begin(layout); }
//     void OnBoxButtonPressed() { BoxPresent(); }  // The builder has connected the box to `BoxPresent` already.
//     void OnRedeemButtonPressed() { Redeem(); End({this, &MonthlyRewardDialog::OnClosed}); }
//     void MakeTiles() override { for (int amount : coinRewards) AddCoinTile(amount); }
//     void OnRevealed() override { ShowButton(continueButton); }
//   };
//
// Its builder adds the subclass to an object and calls `BuildOpeningShow` (avatar/scenes/OpeningShowScene.h), which has
// the red, blue and orange looks too.
#pragma once

#include "avatar/boxes/RewardView.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Engine {
class Particles;
}

namespace Vantor::Kelvaro::Boxsys {

/// How one kind of box looks in the show.
struct ShowLook {
  /// Sprite keys: only the box that is on stage takes memory.
  std::string open, close;
  Color backgroundColor, focusLightColor;
  std::vector<Color> particleColors;
};

/// Its object is active only during the show, and all looping sounds are paused for that long.
class OpeningShow : public Component {
 public:
  /// The tap on the box; ignored once it has been tapped.
  void BoxPresent();

  Ref<CanvasGroup> canvasGroup;
  /// All that appears when the box opens.
  Node fallingParticles;
  /// Each takes one of the look's colours.
  std::vector<Ref<Particles>> particles;
  /// Has a canvas group, like every end button. The subclass's builder connects it.
  Node continueButton;
  Ref<Button> boxButton;
  AudioClip openBoxAudio, openBoxClapAudio, whooshLowAudio, shakeBoxAudio, drumRollLoop, drumRollSplash;
  Ref<Image> handImage, clickIndicatorImage;
  std::string rewardViewPrefab = RewardView::TEMPLATE;
  Node rewardsParent;
  Ref<Image> backgroundSpriteRenderer, boxImage, flashImage, focusLightImage;
  /// The key of a coin reward's picture.
  std::string coinsSprite;
  /// Where a reward sets out, from its own place.
  Vec2 rewardStart{-125, -430};

 protected:
  void Begin(const ShowLook& look);
  /// Fades away, deaf from this call on, and clears the stage. `onEnded` runs when the object is inactive again.
  void End(Action onEnded);

  /// A second after the box has opened: add a tile for each reward.
  virtual void MakeTiles() = 0;
  /// The last tile has arrived, or there was none: show the end buttons.
  virtual void OnRevealed() = 0;

  void AddCoinTile(int amount);
  void AddItemTile(const Sprite& picture);
  static void ShowButton(Node button);
  static void HideButton(Node button);

  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<RewardView>> coinViews, itemViews;
  /// From the tap on the box until the next box has landed.
  bool isPresenting = false;

 private:
  void Fall();
  void Shake();
  void PointAtBox();
  void OpenBox();
  Routine Reveal();
  TweenHandle RevealTile(RewardView& tile, bool isCoins) const;
  void Clear();

  ShowLook look_;
  TweenHandle shake_, hint_;
};

}  // namespace Vantor::Kelvaro::Boxsys
