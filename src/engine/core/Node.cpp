/*
 * Carries out the calls on a handle by reading and changing the data behind it. An object is
 * linked twice, by its own parent pointer and by its place in the parent's list of children, and a
 * move keeps both in step. Changes of activity or parent end in Lifecycle::Refresh, which wakes or
 * switches off what they affect.
 */
#include "engine/core/Node.h"

#include <limits>
#include <stdexcept>

#include "engine/core/NodeData.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// The turn of a world matrix without its scale; a mirror is taken to be in x.
glm::mat3 Turn(const Mat4& world) {
  // Starting from the identity leaves a unit axis where the scale is zero, instead of dividing by
  // zero.
  glm::mat3 axes(1);
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(Vec3(world[axis]));
    if (length > 1e-9f) axes[axis] = Vec3(world[axis]) / length;
  }
  // A mirrored matrix is no rotation, so no quaternion could hold it; flipping one axis makes it
  // one.
  if (glm::determinant(axes) < 0) axes[0] = -axes[0];
  return axes;
}

/// Turned only about z, as everything in the plane is.
bool IsFlat(const Mat4& world) { return std::abs(world[2].x) < 1e-6f && std::abs(world[2].y) < 1e-6f; }

// The first node is listed even when it is switched off; the test applies to children, and one
// that fails takes its whole branch with it.
void ListTree(NodeData& node, bool includeInactive, std::vector<Node>& list) {
  list.emplace_back(node);
  for (NodeData* child : node.children) {
    if (includeInactive || child->activeSelf) ListTree(*child, includeInactive, list);
  }
}

}  // namespace

std::string NodeData::Describe() const { return parent && parent->parent ? parent->Describe() + "/" + name : name; }

Node Node::Create(std::string name) { return Stage::Active().Root().AddChild(std::move(name)); }
Node Node::AddChild(std::string name) const { return Node(Lifecycle::NewNode(&Data(), std::move(name), false)); }

const std::string& Node::Name() const { return Data().name; }
std::string Node::Path() const { return Data().Describe(); }
const std::string& Node::Tag() const { return Data().tag; }
int Node::Layer() const { return Data().layer; }

Node Node::SetName(std::string name) const {
  Data().name = std::move(name);
  return *this;
}

Node Node::SetTag(std::string tag) const {
  Data().tag = std::move(tag);
  return *this;
}

Node Node::SetLayer(int layer) const {
  Data().layer = std::clamp(layer, 0, 31);
  return *this;
}

Node Node::SetLayerOfTree(int layer) const {
  for (const Node node : Tree(true)) node.SetLayer(layer);
  return *this;
}

Node Node::SetActive(bool active) const {
  Data().activeSelf = active;
  Lifecycle::Refresh(Data());
  return *this;
}

bool Node::IsActiveSelf() const { return Data().activeSelf; }
bool Node::IsActive() const { return Data().active; }
bool Node::IsRunning() const { return !Time::IsAppPaused() || Data().root->overlay; }

Scene Node::GetScene() const { return Scene(Node(Data().root)); }
Node Node::MakePersistent() const { return SetParent(Stage::Persistent().Root(), true); }

Node Node::Parent() const {
  NodeData* parent = Data().parent;
  // Hiding the scene's root lets a walk up the parents end at the top object.
  return parent && parent->parent ? Node(parent) : Node();
}

Node Node::SetParent(Node parent, bool keepWorldPose) const {
  NodeData& node = Data();
  if (!parent) parent = Node(node.root);
  if (parent.IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  if (node.parent == &parent.Data()) return *this;

  // These depend on the old parent, so they are read before the links change.
  const Vec3 position = WorldPosition();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();
  const float parentAngle = Node(node.parent).WorldAngle();
  const glm::mat3 turn = Turn(WorldMatrix());
  const bool flat = IsFlat(Node(node.parent).WorldMatrix()) && node.rotation.x == 0 && node.rotation.y == 0;

  std::erase(node.parent->children, &node);
  node.parent = &parent.Data();
  node.parent->children.push_back(&node);
  // The whole branch, inactive nodes included, takes the new root, since GetScene and IsRunning
  // read it.
  for (const Node member : Tree(true)) member.Data().root = node.parent->root;
  node.Invalidate();

  if (keepWorldPose) {
    const Vec3 parentScale = parent.WorldScale();
    // World scale 2 under a parent of scale 4 becomes 0.5, with the sign of the old local scale.
    // If the parent's scale is 0 on some axis, the division is impossible and the local scale
    // stays.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetScale(scale / parentScale * glm::sign(node.scale));
    // In the plane angles simply add: 30 under a parent at 90, moved to one at 45, becomes 75.
    // Otherwise the new parent's turn is taken off by its transpose, which is the inverse of a
    // rotation.
    if (flat && IsFlat(parent.WorldMatrix())) {
      SetAngle(Angle() + parentAngle - parent.WorldAngle());
    } else {
      // Turned out of the plane: keep the turn in space.
      SetOrientation(glm::quat_cast(glm::transpose(Turn(parent.WorldMatrix())) * turn));
    }
    SetSize(size).SetWorldPosition(position);
  }
  // Last, so that a component woken here finds the final pose.
  Lifecycle::Refresh(node);
  return *this;
}

bool Node::IsInside(Node ancestor) const {
  for (const NodeData* node = &Data(); node; node = node->parent) {
    if (node == ancestor.data_.Get()) return true;
  }
  return false;
}

int Node::ChildCount() const { return Data().children.size(); }
Node Node::Child(int index) const { return Node(Data().children.at(index)); }

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  children.reserve(Data().children.size());
  for (NodeData* child : Data().children) children.emplace_back(child);
  return children;
}

Node Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (NodeData* child : Data().children) {
    if (child->name != path.substr(0, slash)) continue;
    // Siblings may share a name: if the rest of the path fails under one, the next is tried.
    if (const Node found = slash == path.npos ? Node(child) : Node(child).Find(path.substr(slash + 1))) return found;
  }
  return {};
}

int Node::SiblingIndex() const {
  const auto& siblings = Data().parent->children;
  return std::ranges::find(siblings, &Data()) - siblings.begin();
}

Node Node::SetSiblingIndex(int index) const {
  auto& siblings = Data().parent->children;
  std::erase(siblings, &Data());
  // The index counts without the node itself: A moved to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), &Data());
  return *this;
}

Node Node::MoveToFront() const { return SetSiblingIndex(std::numeric_limits<int>::max()); }

Component& Node::Attach(std::unique_ptr<Component> component) const {
  return Lifecycle::Attach(Data(), std::move(component));
}

const std::vector<Component*>& Node::Components() const { return Data().components; }

std::vector<Node> Node::Tree(bool includeInactive) const {
  std::vector<Node> list;
  ListTree(Data(), includeInactive, list);
  return list;
}

}  // namespace Engine
