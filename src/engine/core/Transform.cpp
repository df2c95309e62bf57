// The transform and the rectangle of an object. Both are worked out when asked for, and kept until something moves.
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/NodeData.h"

namespace Engine {
namespace {

// Writes one field and marks the transform stale only if the value differs, so setting the same
// value again costs no recalculation. Returning the node is what lets setters be chained.
template <class T>
Node Change(Node node, T NodeData::*field, T value) {
  NodeData& data = node.Data();
  if (data.*field != value) {
    data.*field = value;
    data.Invalidate();
  }
  return node;
}

}  // namespace

// Sound because a fresh object never has a stale parent: `Resolved` refreshes the parent before it
// reads from it. The walk may therefore stop at the first stale object it meets.
void NodeData::Invalidate() {
  if (stale) return;  // Then so is everything below.
  stale = true;
  for (NodeData* child : children) child->Invalidate();
}

const NodeData& NodeData::Resolved() {
  if (!stale) return *this;
  stale = false;
  // Resolving the parent here also brings `parent->world` up to date, which the last step reads
  // without asking again.
  const Rect outer = parent ? parent->Resolved().rect : Rect{};
  // The anchors take a share of the parent and `sizeDelta` adds to it: in a parent 400 wide,
  // anchors 0.25 and 0.75 with a delta of 20 give 220. Where both anchors are equal, the delta is
  // the whole size.
  const Vec2 size = outer.Size() * (anchorMax - anchorMin) + sizeDelta;
  // The pivot is the origin of local space: a width of 220 runs from -110 to 110 with pivot 0.5,
  // and from 0 to 220 with pivot 0.
  rect = {-pivot * size, (1.0f - pivot) * size};
  anchorPoint = outer.At(glm::mix(anchorMin, anchorMax, pivot));

  const Vec3 radians = glm::radians(rotation);
  Mat4 local = byOrientation         ? glm::mat4_cast(orientation)
               : rotation == Vec3(0) ? Mat4(1)
                                     : glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
  // Scaling the columns applies the scale before the rotation. The translation is filled in
  // afterwards, so an object's own scale does not shift it.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
  local[3] = Vec4(offset + Vec3(anchorPoint, 0), 1);
  world = parent ? parent->world * local : local;
  return *this;
}

Vec3 Node::Position() const { return Data().offset + Vec3(Data().Resolved().anchorPoint, 0); }
// Positions count from the parent's origin but are stored from the anchor point: with that point
// at x = 100, setting x = 130 stores 30.
Node Node::SetPosition(Vec3 position) const {
  return Change(*this, &NodeData::offset, position - Vec3(Data().Resolved().anchorPoint, 0));
}
Node Node::SetPosition(Vec2 position) const { return SetPosition(Vec3(position, Data().offset.z)); }

Vec3 Node::Rotation() const { return Data().rotation; }
Node Node::SetRotation(Vec3 degrees) const {
  NodeData& data = Data();
  // Leaving orientation mode must invalidate even if the degrees equal the stored ones, which
  // `Change` would take for no change.
  if (data.byOrientation) {
    data.byOrientation = false;
    data.rotation = degrees;
    data.Invalidate();
    return *this;
  }
  return Change(*this, &NodeData::rotation, degrees);
}

Quat Node::Orientation() const {
  const NodeData& data = Data();
  if (data.byOrientation) return data.orientation;
  const Vec3 radians = glm::radians(data.rotation);
  return glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
}

Node Node::SetOrientation(Quat orientation) const {
  NodeData& data = Data();
  orientation = glm::normalize(orientation);
  if (data.byOrientation && data.orientation == orientation) return *this;
  data.orientation = orientation;
  data.byOrientation = true;
  float y = 0, x = 0, z = 0;
  // The matrix goes on using the quaternion; these angles are only kept for `Rotation` and
  // `Angle`. The function hands them out as y, x, z, while the field holds x, y, z.
  glm::extractEulerAngleYXZ(glm::mat4_cast(orientation), y, x, z);
  data.rotation = glm::degrees(Vec3(x, y, z));
  data.Invalidate();
  return *this;
}

// Multiplies rotations alone up to the root, so scales along the way cannot distort the result as
// they would if it were read from the world matrix.
Quat Node::WorldOrientation() const {
  const Node parent = Parent();
  return parent ? parent.WorldOrientation() * Orientation() : Orientation();
}

Node Node::SetWorldOrientation(Quat orientation) const {
  const Node parent = Parent();
  return SetOrientation(parent ? glm::inverse(parent.WorldOrientation()) * orientation : orientation);
}
float Node::Angle() const { return Data().rotation.z; }
Node Node::SetAngle(float degrees) const { return SetRotation({Vec2(Rotation()), degrees}); }

Vec3 Node::Scale() const { return Data().scale; }
Node Node::SetScale(Vec3 scale) const { return Change(*this, &NodeData::scale, scale); }
Node Node::SetScale(Vec2 scale) const { return SetScale(Vec3(scale, Scale().z)); }
Node Node::SetScale(float scale) const { return SetScale(Vec3(scale)); }

const Mat4& Node::WorldMatrix() const { return Data().Resolved().world; }
Vec3 Node::WorldPosition() const { return WorldMatrix()[3]; }
Node Node::SetWorldPosition(Vec3 position) const { return SetPosition(Node(Data().parent).ToLocal(position)); }
Node Node::SetWorldPosition(Vec2 position) const { return SetWorldPosition(Vec3(position, WorldPosition().z)); }

float Node::WorldAngle() const {
  // The y axis, because mirroring a figure left to right must not read as half a turn.
  const Vec3 up = WorldMatrix()[1];
  // A quarter turn counterclockwise brings up to (-1, 0), and atan2(1, 0) gives 90 degrees.
  return glm::degrees(std::atan2(-up.x, up.y));
}

// Lengths lose the sign, so a mirrored axis with scale -2 reads as 2.
Vec3 Node::WorldScale() const {
  const Mat4& world = WorldMatrix();
  return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

Vec3 Node::ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  Mat4 world = WorldMatrix();
  // A flat thing may have no depth at all, and must still be invertible.
  if (world[2] == Vec4(0)) world[2].z = 1;
  // Other collapsed matrices, such as one with an x scale of 0, have no inverse and answer the
  // origin.
  return glm::determinant(world) == 0 ? Vec3(0) : Vec3(glm::inverse(world) * Vec4(worldPoint, 1));
}

// `position` is that of the centre, whatever the pivot: with pivot (0, 0) and size 100 by 40, the
// pivot goes 50 left of it and 20 below.
Node Node::Place(Vec2 anchor, Vec2 position, Vec2 size) const {
  return SetAnchors(anchor, anchor).SetAnchoredPosition(position + (Pivot() - 0.5f) * size).SetSizeDelta(size);
}

Node Node::Stretch(Insets margins) const { return Stretch({0, 0}, {1, 1}, margins); }

Node Node::Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets margins) const {
  const Vec2 low(margins.left, margins.bottom);
  const Vec2 high(-margins.right, -margins.top);
  // Left 10 and right 30 give a width delta of -40 and, with pivot 0.5, an x of -10.
  return SetAnchors(anchorMin, anchorMax).SetSizeDelta(high - low).SetAnchoredPosition(glm::mix(low, high, Pivot()));
}

Vec2 Node::AnchorMin() const { return Data().anchorMin; }
Vec2 Node::AnchorMax() const { return Data().anchorMax; }
Node Node::SetAnchors(Vec2 min, Vec2 max) const {
  return Change(Change(*this, &NodeData::anchorMin, min), &NodeData::anchorMax, max);
}

Vec2 Node::Pivot() const { return Data().pivot; }
Node Node::SetPivot(Vec2 pivot) const { return Change(*this, &NodeData::pivot, pivot); }

Vec2 Node::AnchoredPosition() const { return Data().offset; }
Node Node::SetAnchoredPosition(Vec2 position) const {
  return Change(*this, &NodeData::offset, Vec3(position, Data().offset.z));
}

Vec2 Node::SizeDelta() const { return Data().sizeDelta; }
Node Node::SetSizeDelta(Vec2 delta) const { return Change(*this, &NodeData::sizeDelta, delta); }

Vec2 Node::Size() const { return LocalRect().Size(); }
Node Node::SetSize(Vec2 size) const {
  // Undoes the sum in `Resolved`: 300 wide in a parent of 400 with anchors 0 and 1 stores -100.
  // With anchors apart, the size still follows later changes of the parent.
  return SetSizeDelta(size - Data().parent->Resolved().rect.Size() * (AnchorMax() - AnchorMin()));
}
Rect Node::LocalRect() const { return Data().Resolved().rect; }

}  // namespace Engine
