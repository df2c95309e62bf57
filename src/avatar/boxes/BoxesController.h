// The reward-box screen's list: one slot for each delivered box, and an empty slot, counting down to the next delivery,
// for each free place. Opening a box pays its rewards out and hands them to the opening show.
#pragma once

#include "avatar/boxes/VNBoxController.h"
#include "avatar/data/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/VNButton.h"

namespace Vantor::Kelvaro::Boxsys {

using namespace BoxSystem;

class BoxesController : public VNBoxController {
 public:
  static inline Ref<BoxesController> Instance;

  void OnBoxRemoved(Node view) override;
  /// At that place among the container's children; appended to `boxesList`.
  virtual void CreateEmptyBox(int hierarchyIndex);
  /// After a delivery: the empty slots slide away, and boxes that have no view yet take their places.
  void LoadNewBoxes();

  std::string emptyPrefab;
  bool loadingNewBoxes = false;

 protected:
  void EnterList() override;
  void LeaveList() override;
  void OnWake() override { Instance = this; }
};

class BoxViewTime;
class BoxViewFree;
class BoxViewCoins;

class BoxView : public VNBoxView {
 public:
  void OnBoxOpenFail() override;
  void OnBoxOpenSucess() override;
  void SetBoxTime() override;
  void SetBoxFree() override;
  void SetBoxCoins() override;
  void Tick() override;
  void SetBox(const VNBox& newBox, VNBoxController& controller) override;

  /// Grows in from nothing.
  void Show(Action onComplete = {});
  /// Pays out the rewards, at once: coins into the wallet, items as keys. Answers what the show presents.
  static void PayOut(const VNBox& box, std::vector<int>& coinRewards, std::vector<Avatar::AvatarItem>& itemRewards);

  /// Where item rewards come from: the packages that are had for coins or an advert.
  std::string availablePacks = Avatar::CATALOGUE_KEY;
  std::string timePrefab, freePrefab, coinsPrefab;
  AudioClip clickBoxAudio;
  /// The picture of the box, which takes its look from the box's kind.
  Ref<Image> boxImage;
  /// The slot's own, which the child view goes into.
  Node childParent;
  Ref<BoxViewTime> boxViewTime;
  Ref<BoxViewFree> boxViewFree;
  Ref<BoxViewCoins> boxViewCoins;

  /// Filled once a run.
  static inline std::vector<Avatar::AvatarPackage> avatarPackages;

 protected:
  void OnStart() override;

 private:
  void AskToBuy();
  void Buy();
};

class BoxViewTime : public Component {
 public:
  void SetUp(BoxView& owner) { boxView = &owner; }
  void SetCountdown(const std::string& text);
  void SetOpen();
  void OnClickBox() { boxView->OnClickBox(); }

  Node button, countdown;
  Ref<Label> countdownText;
  Ref<BoxView> boxView;
};

class BoxViewFree : public Component {
 public:
  void SetUp(BoxView& owner) { boxView = &owner; }
  void OnClickBox() { boxView->OnClickBox(); }

  Ref<BoxView> boxView;
};

class BoxViewCoins : public Component {
 public:
  void SetUp(BoxView& owner) { boxView = &owner; }
  void SetValue(int value);
  void OnClickBox() { boxView->OnClickBox(); }

  Ref<Application::SlimeUI::VNButton> button;
  Ref<BoxView> boxView;
};

/// A free place, which shows the time to the next delivery.
class BoxViewEmpty : public Component {
 public:
  void Hide(Action onComplete);

  Ref<Label> countdown;
  /// What slides away; the slot itself keeps its place in the row.
  Node content;

 protected:
  void OnWake() override;
  void OnStart() override { StartRoutine(WaitForDelivery()); }

 private:
  Routine WaitForDelivery();
};

/// Turns the hands of a clock, for as long as it lives.
class ClockAnimation : public Component {
 public:
  void Stop();

  Node minutesParent, secondsParent;
  std::vector<TweenHandle> animations;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Boxsys
