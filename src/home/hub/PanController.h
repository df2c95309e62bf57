#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::HubWorld {

/// The base of both hubs' drag surfaces. It follows one finger at a time, lets taps through to the islands, and keeps
/// the end of a drag from counting as a tap.
class HubDragSurface : public Component, public DragHandler {
 public:
  bool LetsPressThrough() const final { return true; }
  void OnDragBegin(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnDragEnd(const PointerEvent& event) final;

 protected:
  // Positions are on the screen.
  virtual void BeginDrag(Vec2 position) = 0;
  virtual void Drag(Vec2 position) = 0;
  virtual void EndDrag(Vec2 position) = 0;

  void OnStart() override { LetGo(); }
  /// A surface put away in the middle of a drag, as the hub is when the videos come in front, ends the drag there:
  /// its finger will not be heard of again.
  void OnDisable() override;
  void OnDestroy() override { LetGo(); }

 private:
  void LetGo();

  std::optional<int> finger_;
  Vec2 lastPosition_{0};
};

/// Pans the hub's camera, so that the point of the sea that was touched stays under the finger.
class PanController : public HubDragSurface {
 public:
  static inline Ref<PanController> Instance;

  /// Given by the hub.
  Ref<Engine::Camera> Camera;
  Signal<> onDragBegin, onDragEnd;

 protected:
  void OnWake() override { Instance = this; }
  void BeginDrag(Vec2 position) override;
  void Drag(Vec2 position) override;
  void EndDrag(Vec2) override { onDragEnd.Emit(); }

 private:
  Vec3 dragInitOnWorld_{0};
};

/// On what stands in the hub with a button of its own, such as an island's signs: a drag that begins there pans the hub
/// as one that begins on the sea, and the button that it began on lets go of the press, and does not click.
class PanThrough : public Component, public DragHandler {
 public:
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
};

}  // namespace Vantor::Kelvaro::HubWorld
