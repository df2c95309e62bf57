// Objects. A `Node` is a weak handle to one: copy it freely, test it before use if the object may have gone. An object
// has a place in a tree, a transform, a rectangle and components:
//
//   Node coin = level.AddChild("Coin").SetPosition({2, 1});
//   coin.Add<SpriteRenderer>().sprite = Assets::LoadSprite("Mine/Coin");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Scene;
struct NodeData;

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline const Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline const Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline const Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

class Node {
 public:
  Node() = default;
  Node(std::nullptr_t) {}
  explicit Node(Ref<NodeData> data) : data_(data) {}

  /// A new object at the top of the active scene.
  static Node Create(std::string name);
  /// A new object, as the last child. It inherits this one's layer.
  Node AddChild(std::string name) const;

  explicit operator bool() const { return static_cast<bool>(data_); }
  bool operator==(const Node&) const = default;
  Handle TrackingHandle() const { return data_.TrackingHandle(); }

  // Identity. Setters return the node, so that a builder can chain them.

  const std::string& Name() const;
  Node SetName(std::string name) const;
  /// The names from the top of the scene down, such as "Canvas/TopBar/NewsButton".
  std::string Path() const;
  const std::string& Tag() const;
  Node SetTag(std::string tag) const;
  /// 0 to 31; cameras and physics choose objects by it.
  int Layer() const;
  Node SetLayer(int layer) const;
  Node SetLayerOfTree(int layer) const;

  // Activity

  Node SetActive(bool active) const;
  bool IsActiveSelf() const;
  /// Whether this object and all above it are active.
  bool IsActive() const;
  /// False for the app's objects while it is paused: their time stands still.
  bool IsRunning() const;

  // The tree

  Scene GetScene() const;
  /// Moves this object to the top of the scene that is never unloaded.
  Node MakePersistent() const;
  /// Empty at the top of a scene.
  Node Parent() const;
  /// An empty `parent` moves the object to the top of its scene. With `keepWorldPose` it stays where it is seen.
  Node SetParent(Node parent, bool keepWorldPose = false) const;
  /// True also for `ancestor` itself.
  bool IsInside(Node ancestor) const;
  int ChildCount() const;
  Node Child(int index) const;
  /// A snapshot, so the tree may change while it is walked.
  std::vector<Node> Children() const;
  /// The descendant at a path such as "Panel/Title", or an empty node.
  Node Find(std::string_view path) const;
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones on a canvas. The index is held to the valid range.
  Node SetSiblingIndex(int index) const;
  Node MoveToFront() const;

  // Components. `T` may be an interface. The searches of parents and children begin with this object.

  /// On a live object the component wakes inside this call; in a builder, when the builder has ended.
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  Ref<T> Get() const {
    for (Component* component : Components()) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return {};
  }
  template <class T>
  T& GetOrAdd() const {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (Component* component : Components()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  template <class T>
  Ref<T> GetInParents() const {
    for (Node node = *this; node; node = node.Parent()) {
      if (const Ref<T> found = node.Get<T>()) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    for (Node node : Tree(includeInactive)) {
      for (const Ref<T>& found : node.GetAll<T>()) all.push_back(found);
    }
    return all;
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    for (Node node : Tree(includeInactive)) {
      if (const Ref<T> found = node.Get<T>()) return found;
    }
    return {};
  }
  const std::vector<Component*>& Components() const;
  /// This object and its descendants, parents first; unless asked, without the branches that are switched off.
  std::vector<Node> Tree(bool includeInactive = false) const;

  // The transform. Position, rotation and scale are relative to the parent. The `Vec2` setters leave z alone.

  Vec3 Position() const;
  Node SetPosition(Vec3 position) const;
  Node SetPosition(Vec2 position) const;
  /// Degrees about x, y and z; applied in the order z, x, y.
  Vec3 Rotation() const;
  Node SetRotation(Vec3 degrees) const;
  /// Degrees about z, anticlockwise.
  /// The same rotation as a quaternion. Setting one keeps it exact, where angles could turn the long way round.
  Quat Orientation() const;
  Node SetOrientation(Quat orientation) const;
  Quat WorldOrientation() const;
  Node SetWorldOrientation(Quat orientation) const;
  float Angle() const;
  Node SetAngle(float degrees) const;
  Vec3 Scale() const;
  Node SetScale(Vec3 scale) const;
  Node SetScale(Vec2 scale) const;
  Node SetScale(float scale) const;

  Vec3 WorldPosition() const;
  Node SetWorldPosition(Vec3 position) const;
  Node SetWorldPosition(Vec2 position) const;
  float WorldAngle() const;
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  // The rectangle, which matters on a canvas. The two anchors mark a box in the parent's rectangle; this one is
  // `SizeDelta` larger than that box, and its pivot lies `AnchoredPosition` away from the same point of the box.

  /// Hangs the centre of a box of `size` at `position` from a point of the parent.
  Node Place(Vec2 anchor, Vec2 position, Vec2 size) const;
  /// Fills the parent, less the margins.
  Node Stretch(Insets margins = {}) const;
  /// Fills the box between two points of the parent, less the margins.
  Node Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets margins = {}) const;

  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  Node SetAnchors(Vec2 min, Vec2 max) const;
  Vec2 Pivot() const;
  Node SetPivot(Vec2 pivot) const;
  Vec2 AnchoredPosition() const;
  Node SetAnchoredPosition(Vec2 position) const;
  Vec2 SizeDelta() const;
  Node SetSizeDelta(Vec2 delta) const;
  Vec2 Size() const;
  /// Gives the rectangle this size, whatever its anchors are.
  Node SetSize(Vec2 size) const;
  /// The rectangle in this object's own space, where the pivot is 0, 0.
  Rect LocalRect() const;

  /// For the engine's own use.
  NodeData& Data() const { return *data_; }

 private:
  Component& Attach(std::unique_ptr<Component> component) const;

  Ref<NodeData> data_;
};

/// Fills an object with children and components.
using Builder = std::function<void(Node)>;

/// Makes an object, lets `builder` fill it while it sleeps, then wakes the whole tree. With an empty `parent` it joins
/// the active scene. The result is empty if the object destroyed itself at once as it woke.
Node Build(Node parent, std::string name, const Builder& builder);

/// Destroys the object and its tree at the end of the frame. Harmless when repeated or when the object has gone.
void Destroy(Node node);
/// The same after some scaled seconds.
void Destroy(Node node, float delay);
void DestroyChildren(Node node);
void DestroyNow(Node node);

}  // namespace Engine
