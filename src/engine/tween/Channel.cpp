/*
 * Reads and writes one animatable property of an object as four floats, whatever its real type. A
 * channel for a single axis is turned into its whole vector and an index, and goes through a
 * second binding for that vector. Alpha and colour live in a component, which is chosen when the
 * binding is made; the other channels go through the node. A binding should be tested before use,
 * since its object or component may go while it is held.
 */
#include "engine/tween/Channel.h"

#include <stdexcept>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// A channel that is one axis of another.
struct Part {
  Channel whole;
  int axis;
};

std::optional<Part> AsPart(Channel channel) {
  switch (channel) {
    case Channel::X:
      return Part{Channel::Position, 0};
    case Channel::Y:
      return Part{Channel::Position, 1};
    case Channel::Z:
      return Part{Channel::Position, 2};
    case Channel::WorldX:
      return Part{Channel::WorldPosition, 0};
    case Channel::WorldY:
      return Part{Channel::WorldPosition, 1};
    case Channel::AnchoredX:
      return Part{Channel::AnchoredPosition, 0};
    case Channel::AnchoredY:
      return Part{Channel::AnchoredPosition, 1};
    case Channel::ScaleX:
      return Part{Channel::Scale, 0};
    case Channel::ScaleY:
      return Part{Channel::Scale, 1};
    case Channel::Angle:
      return Part{Channel::Rotation, 2};
    default:
      return {};
  }
}

Color& ColorOf(Component& component) {
  if (auto* graphic = dynamic_cast<Graphic*>(&component)) return graphic->color;
  if (auto* renderer = dynamic_cast<SpriteRenderer*>(&component)) return renderer->color;
  throw std::invalid_argument(component.Describe() + " has no colour to animate");
}

// A canvas group has an alpha of its own; for the rest it is the fourth number of their colour, so
// fading and tinting share it.
float& AlphaOf(Component& component) {
  auto* group = dynamic_cast<CanvasGroup*>(&component);
  return group ? group->alpha : ColorOf(component).a;
}

// The order matters: for `Alpha`, a canvas group wins over a graphic on the same node, and a new
// group is added only when nothing else can fade. `Color` passes over groups, as they have none.
Ref<Component> ComponentFor(Node node, Channel channel) {
  if (const auto group = node.Get<CanvasGroup>(); group && channel == Channel::Alpha) return group;
  if (const auto graphic = node.Get<Graphic>()) return graphic;
  if (const auto renderer = node.Get<SpriteRenderer>()) return renderer;
  if (channel == Channel::Alpha) return node.Add<CanvasGroup>();
  throw std::invalid_argument(node.Path() + " has no colour to animate");
}

}  // namespace

ChannelBinding::ChannelBinding(Node node, Channel channel) : node_(node), channel_(channel) {
  if (node && IsOfComponent()) component_ = ComponentFor(node, channel);
}

// The component's type is not looked at here; `ColorOf` throws on the first read or write if it
// has no colour.
ChannelBinding::ChannelBinding(Ref<Component> component, Channel channel)
    : node_(component ? component->Object() : Node()), component_(component), channel_(channel) {}

ChannelBinding::operator bool() const { return node_ && (component_ || !IsOfComponent()); }

Vec4 ChannelBinding::Read() const {
  // The one number fills all four, so `x` holds the value for whichever axis was asked.
  if (const auto part = AsPart(channel_)) return Vec4(ChannelBinding(node_, part->whole).Read()[part->axis]);
  switch (channel_) {
    case Channel::Position:
      return {node_.Position(), 0};
    case Channel::WorldPosition:
      return {node_.WorldPosition(), 0};
    case Channel::AnchoredPosition:
      return {node_.AnchoredPosition(), 0, 0};
    case Channel::Scale:
      return {node_.Scale(), 0};
    case Channel::Rotation:
      return {node_.Rotation(), 0};
    case Channel::Size:
      return {node_.Size(), 0, 0};
    case Channel::Alpha:
      return Vec4(AlphaOf(*component_));
    case Channel::Color:
      return ChannelValue(ColorOf(*component_)).numbers;
    default:
      return Vec4(node_.IsActiveSelf());
  }
}

void ChannelBinding::Write(const ChannelValue& value) const {
  if (const auto part = AsPart(channel_)) {
    const ChannelBinding whole(node_, part->whole);
    // The whole vector is read afresh for each write, so tweens of X and Y can run side by side:
    // writing 5 to Y of (1, 2, 3) gives (1, 5, 3).
    Vec3 all = whole.Read();
    all[part->axis] = value.numbers.x;
    return whole.Write(all);
  }
  // Numbers that the value lacks are filled from the present state: (4, 5) over a position of (1,
  // 2, 3) gives (4, 5, 3).
  const Vec4 numbers = value.Over(Read());
  switch (channel_) {
    case Channel::Position:
      node_.SetPosition(Vec3(numbers));
      break;
    case Channel::WorldPosition:
      node_.SetWorldPosition(Vec3(numbers));
      break;
    case Channel::AnchoredPosition:
      node_.SetAnchoredPosition(Vec2(numbers));
      break;
    case Channel::Scale:
      node_.SetScale(Vec3(numbers));
      break;
    case Channel::Rotation:
      node_.SetRotation(Vec3(numbers));
      break;
    case Channel::Size:
      node_.SetSize(Vec2(numbers));
      break;
    case Channel::Alpha:
      // Curves such as `OutBack` pass the end value on their way, so alpha is held to 0..1.
      AlphaOf(*component_) = Clamp01(numbers.x);
      break;
    case Channel::Color:
      ColorOf(*component_) = {numbers.r, numbers.g, numbers.b, numbers.a};
      break;
    default:
      // Anything above zero counts as active, so a linear tween from 1 to 0 switches the object
      // off only at its end.
      node_.SetActive(numbers.x > 0);
  }
}

}  // namespace Engine
