// The bases of a screen of reward boxes: a list of views over the manager's boxes, and the view of one box. A screen
// derives from both, says how each kind of box looks, and calls `SetupBoxes` when it is ready.
#pragma once

#include "avatar/boxes/VNBoxManager.h"
#include "engine/text/Label.h"

namespace Vantor::BoxSystem {

class VNBoxController : public Component {
 public:
  /// Makes one view of `VNBoxManager::Instance->configSO.boxPrefab` for each box of the manager, in order.
  virtual void SetupBoxes();
  virtual void CreateBox() {}
  virtual void OnBoxAdded() { SetupBoxes(); }
  virtual void OnBoxRemoved(Node view);

  std::vector<Node> boxesList;
  Node container;

 protected:
  /// The clock ticks while a list is on screen.
  virtual void EnterList();
  virtual void LeaveList();

  void OnStart() override { EnterList(); }
  void OnDestroy() override { LeaveList(); }
};

class VNBoxView : public Component {
 public:
  virtual void OnBoxOpenFail();
  virtual void OnBoxOpenSucess();
  virtual void SetBoxTime();
  virtual void SetBoxFree();
  virtual void SetBoxCoins();
  virtual void SetBoxByType();
  virtual void SetBox(const VNBox& newBox, VNBoxController& controller);
  virtual void Tick();
  virtual void OnClickBox();

  VNBox box;
  Ref<Label> countdown;
  Ref<VNBoxController> boxesController;

 protected:
  void OnDestroy() override { VNBoxClockController::OnClockTick.Disconnect(this); }
};

}  // namespace Vantor::BoxSystem
