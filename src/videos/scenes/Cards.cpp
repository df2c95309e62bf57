/*
 * Builds the parts that video cards and message boxes are made of. `AddCardFace` and
 * `AddCardSpinner` both lay out their window through `CardWindow`, so a loading card and a filled
 * one have the same shape. The tags are then hung on the face's window. Most sizes are multiplied
 * by a unit taken from the card's width, while margin, rim and lip stay fixed.
 */
#include "engine/animation/Idle.h"
#include "videos/scenes/Parts.h"

namespace Vantor::Kelvaro::Videos {
namespace {

constexpr float LARGE_CARD_WIDTH = 860;
/// From the card's edge to the rim, and from there to the picture.
constexpr float MARGIN = 8, RIM = 14;
constexpr float LIP = 18;

// 1 at a width of 860 and 0.8 at 688. A card of 430 would get 0.5 but is held at 0.62, so that its
// text and badges do not shrink further.
float UnitOf(Node card) { return std::max(card.Size().x / LARGE_CARD_WIDTH, 0.62f); }

Node CardWindow(Node card, const std::function<void(Node)>& fill) {
  const float width = card.Size().x - 2 * (MARGIN + RIM);
  // A card 860 wide leaves 860 - 44 = 816 for the picture, and 816 * 9 / 16 = 459 for its height.
  // The window's centre then lies 8 + 14 + 229.5 = 251.5 below the card's top.
  const Vec2 size(width, width * 9 / 16);
  return PictureWindow(card, size, fill).Place(Anchor::TOP, {0, -MARGIN - RIM - size.y / 2}, size);
}

}  // namespace

Node PictureWindow(Node parent, Vec2 size, const std::function<void(Node)>& fill) {
  const Node window = parent.AddChild("Window").Place(Anchor::CENTER, {0, 0}, size);
  fill(window);
  // Added after the picture, and larger by the rim on each side: a window of 816 by 459 gets a rim
  // of 844 by 487.
  Ui::Panel(window, "Videos/Cells/Rim").Stretch(Insets::All(-RIM));
  return window;
}

CardFace AddCardFace(Node parent, Color color, float footer) {
  CardFace face{.root = Kit::Card(parent, {0, 0}, color).Stretch().SetName("Face"), .unit = UnitOf(parent)};
  face.window = CardWindow(face.root, [&](Node window) {
    face.thumb = window.AddChild("Thumbnail").Stretch().Add<Thumbnail>();
    face.thumb->fit = ImageFit::Cover;
  });
  const float badge = 132 * face.unit;
  Kit::Plate(face.window, {.icon = "play", .color = Kit::GREEN, .size = badge})
      .At(Anchor::BOTTOM_RIGHT, Vec2(-0.62f, 0.6f) * badge);

  const bool pale = Kit::IsPale(color);
  // The rim's lower edge, measured from the card's top: 459 + 8 + 28 = 495 on a card 860 wide. The
  // window's own height leaves the rim out, hence twice `RIM`.
  const float top = face.window.Size().y + MARGIN + 2 * RIM;
  // Starts empty, for the caller to fill. A pale card gets dark letters without an outline, any
  // other white ones outlined in a darker shade of the card.
  face.title = Ui::Text(face.root, "",
                        {.size = 64 * face.unit,
                         .color = pale ? Kit::INK : WHITE,
                         .outline = pale ? std::nullopt : std::optional(Kit::Darker(color)),
                         .minSize = 50 * face.unit,
                         .ellipsis = true,
                         .plain = true,
                         .lineSpacing = 0.88f})
                   .Stretch({36 * face.unit, top - 6, 36 * face.unit, LIP + footer})
                   .SetName("Title");
  return face;
}

Node AddCardSpinner(Node parent) {
  const Node waiting = Kit::Card(parent, {0, 0}, Kit::PAPER).Stretch().SetName("Loading");
  const float unit = UnitOf(parent);
  const Node window = CardWindow(waiting, [](Node inside) { Kit::Rounded(inside, {0, 0}, Kit::LILAC, 28).Stretch(); });
  Kit::Spinner(window, 170 * unit, Kit::VIOLET);
  Kit::Pill(waiting, Vec2(520, 44) * unit, Kit::LILAC).At(Anchor::BOTTOM, {0, 100 * unit});
  return waiting;
}

Node AddCardTag(const CardFace& face, Vec2 corner, const Kit::TagOptions& options) {
  Kit::TagOptions sized = options;
  // Replaces whatever size the caller put in the options.
  sized.size = 76 * face.unit;
  // Points from the given corner towards the middle, so one formula serves every corner. The tag
  // starts hidden, and the caller switches it on.
  const Vec2 inward = (Anchor::CENTER - corner) * 36.0f * face.unit;
  return Kit::Tag(face.window, sized).At(corner).SetPivot(corner).SetActive(false).SetAnchoredPosition(inward);
}

Node AddNewTag(const CardFace& face) {
  const Node tag = AddCardTag(face, Anchor::TOP_LEFT, {.text = "NOVO", .icon = "star"});
  // Across the edge, it leaves the thumbnail's own lettering free.
  tag.SetAnchoredPosition(Vec2(6, 40) * face.unit);
  Idle::Add(tag, {.pulse = 0.04f, .period = 1.4f});
  return tag;
}

Node AddMessage(Node parent, const std::string& picture, const std::string& headline, const std::string& hint,
                bool onPanel) {
  const Vec2 size(1640, 660);
  // Both branches give a node of the same size, so the positions below hold with or without a
  // panel of its own.
  const Node message = onPanel ? parent.AddChild("").Place(Anchor::CENTER, {0, 0}, size) : Kit::Panel(parent, size);
  Idle::Add(Ui::Picture(message, "Videos/Messages/" + picture).At(Anchor::LEFT, {360, 10}), {.bob = 8, .sway = 1.5f});
  Kit::Text(message, headline, 88).Place(Anchor::RIGHT, {-490, 140}, {860, 230});
  Kit::Text(message, hint, 60, Kit::SOFT_INK).Place(Anchor::RIGHT, {-490, -70}, {820, 230});
  return message.SetName(picture);
}

}  // namespace Vantor::Kelvaro::Videos
