// The delivery of reward boxes. Place a `VNBoxManager` in a scene, with its configuration; the first one that wakes
// lives for the whole run, and every later one removes itself. While it lives it fills the stored list, once each
// interval, up to the configuration's maximum. A list view (`VNBoxController`) shows the boxes and starts the clock:
//
//   auto& manager = root.AddChild("VNBoxManager").Add<VNBoxManager>();
//   manager.configSO = Json::LoadAsset<VNBoxConfigSO>(CONFIG_KEY);
//   manager.clockController = manager.Object().Add<VNBoxClockController>();
#pragma once

#include "avatar/boxes/VNBox.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::BoxSystem {

/// Ticks once a second of real time, between `StartTicking` and `StopTicking`.
class VNBoxClockController : public Component {
 public:
  static inline Signal<> OnClockTick;

  void StartTicking();
  void StopTicking();

 private:
  Routine Ticking();

  RoutineHandle tickRoutine_;
};

class VNBoxManager : public Component {
 public:
  /// The one that lives.
  static inline Ref<VNBoxManager> Instance;
  /// After every delivery.
  static inline Signal<> OnBoxDelivery;

  /// Until the next delivery: negative when it is due.
  TimeSpan GetDeliveryInterval() const;
  bool CanGenerateBoxes() const;
  /// Saves the list.
  void RemoveBox(const VNBox& box);

  /// The check of every frame.
  void CheckBoxes();
  /// One box for each standing template that has none in the list; then `onFinished`.
  void GenerateStandingBoxes(const std::function<void()>& onFinished);
  /// One standard box, if there is room and a template can be drawn.
  void GenerateStandardBox();
  /// A delivery of one of `templates`, by their weights.
  static std::optional<VNBox> SelectBox(const std::vector<VNBox>& templates, const std::vector<VNBoxReward>& pool);
  void SetupTimestamp();
  void UpdateTimeStamp();

  VNBoxConfigSO configSO;
  Ref<VNBoxClockController> clockController;
  std::vector<VNBox> boxesList;
  DateTime lastDeliveryTimestamp;

 protected:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
};

}  // namespace Vantor::BoxSystem
