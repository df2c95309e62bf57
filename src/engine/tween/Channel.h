// The properties of an object that tweens and animators can drive, and the values that they take.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

enum class Channel {
  Position,
  X,
  Y,
  Z,
  WorldPosition,
  WorldX,
  WorldY,
  AnchoredPosition,
  AnchoredX,
  AnchoredY,
  Scale,
  ScaleX,
  ScaleY,
  /// Degrees about x, y and z.
  Rotation,
  /// Degrees about z.
  Angle,
  Size,
  /// Of the object's canvas group, or else of its graphic or sprite renderer.
  Alpha,
  /// Of the object's graphic or sprite renderer.
  Color,
  /// 1 or 0.
  Active,
};

/// A number, a vector or a colour. One number stands for all axes; two leave z alone.
struct ChannelValue {
  ChannelValue(double all = 0) : numbers(static_cast<float>(all)) {}
  ChannelValue(double x, double y) : numbers(x, y, 0, 0), count(2) {}
  ChannelValue(double x, double y, double z) : numbers(x, y, z, 0), count(3) {}
  ChannelValue(Vec2 v) : ChannelValue(v.x, v.y) {}
  ChannelValue(Vec3 v) : ChannelValue(v.x, v.y, v.z) {}
  ChannelValue(Color c) : numbers(c.r, c.g, c.b, c.a) {}

  /// `base`, with the numbers that this value has in place of its own.
  Vec4 Over(Vec4 base) const {
    for (int i = 0; i < count; ++i) base[i] = numbers[i];
    return base;
  }
  Color AsColor() const { return {numbers.r, numbers.g, numbers.b, numbers.a}; }

  Vec4 numbers;
  int count = 4;
};

/// One channel of one object.
class ChannelBinding {
 public:
  /// `Alpha` gives an object that shows nothing itself a canvas group. `Color` throws for such an object.
  ChannelBinding(Node node, Channel channel);
  /// `Alpha` or `Color` of this very component.
  ChannelBinding(Ref<Component> component, Channel channel);

  /// False once the object or component has gone.
  explicit operator bool() const;
  bool operator==(const ChannelBinding&) const = default;
  Vec4 Read() const;
  void Write(const ChannelValue& value) const;

 private:
  bool IsOfComponent() const { return channel_ == Channel::Alpha || channel_ == Channel::Color; }

  Node node_;
  Ref<Component> component_;
  Channel channel_;
};

}  // namespace Engine
