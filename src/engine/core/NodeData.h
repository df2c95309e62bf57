// What lies behind a `Node`, and the life cycle that runs on it. Only the engine includes this.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Stage.h"

namespace Engine {

struct NodeData : Tracked {
  using Tracked::Retire;
  std::string Describe() const override;

  /// Forgets the cached rectangle and matrix, here and below.
  void Invalidate();
  /// Brings the cached rectangle and matrix up to date.
  const NodeData& Resolved();

  std::string name;
  std::string tag;
  int layer = 0;

  /// Every scene has one hidden root, and only those have no parent.
  NodeData* parent = nullptr;
  NodeData* root = nullptr;
  // A parent owns its children and components; `Lifecycle` frees them.
  std::vector<NodeData*> children;
  std::vector<Component*> components;

  bool activeSelf = true;
  bool active = false;
  /// Keeps the tree asleep while a builder fills it.
  bool held = false;
  bool doomed = false;
  bool dying = false;
  /// On a root: the scene runs while the app is paused.
  bool overlay = false;

  /// From the anchors' reference point to the pivot.
  Vec3 offset;
  /// Degrees, as set; or worked out from `orientation` when that was set.
  Vec3 rotation;
  Quat orientation{1, 0, 0, 0};
  /// Whether `orientation`, rather than the angles, makes the matrix.
  bool byOrientation = false;
  Vec3 scale{1};
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta;

  bool stale = true;
  Vec2 anchorPoint;
  Rect rect;
  Mat4 world{1};
};

struct Lifecycle {
  static NodeData& NewNode(NodeData* parent, std::string name, bool held);
  static Component& Attach(NodeData& node, std::unique_ptr<Component> component);
  /// Wakes, enables or disables whatever a change of `activeSelf`, `held` or the parent calls for.
  static void Refresh(NodeData& node);
  static void Refresh(Component& component);
  static void Doom(Component& component);
  static void DestroyNow(NodeData& node);
  static void DestroyNow(Component& component);

  static void StartPending();
  static void FixedStep();
  static void Update();
  static void LateUpdate();
  static void AnnouncePause(bool paused);
  static void AnnounceQuit();
  static void FreeDestroyed();

 private:
  static void Call(Component& component, void (Component::*step)());
  static void CallStarted(void (Component::*step)());
  static void SetActiveBelow(NodeData& node, std::vector<Component*>& changed);
  static void Finish(Component& component);
};

}  // namespace Engine
