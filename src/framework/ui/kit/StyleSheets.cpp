/*
 * Finds style records by linear search, so the earlier of two matching records wins. The pointers
 * lead into the searched vector and last only as long as its elements stay in place. House joins
 * the style asset and the theme into one shared constant object, while the other look-ups work on
 * whichever collection they are called on.
 */
#include "framework/ui/kit/StyleSheets.h"

namespace Vantor::Kelvaro::Application::SlimeUI {
namespace {

template <class Record, class Matches>
const Record* First(const std::vector<Record>& records, Matches matches) {
  const auto found = std::ranges::find_if(records, matches);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

const ButtonFrames* ButtonsColorsCollection::GetMainButton(ButtonType buttonName) const {
  return First(Buttons, [&](const ButtonFrames& frames) { return frames.ButtonType == buttonName; });
}

VNButtonSubtype ButtonsSizeCollection::GetSubtype(ButtonType type) {
  using enum ButtonType;
  // CIRCLE_COLORED is 26, outside the run from 16 to 23, so it is tested by itself; the same goes
  // for SQUARE_COLORED.
  if (type == CIRCLE_COLORED || (type >= CIRCLE_PRIMARY && type <= CIRCLE_HALO_25)) return VNButtonSubtype::CIRCLE;
  if (type == SQUARE_COLORED || (type >= SQUARE_PRIMARY && type <= SQUARE_TERTIARY)) return VNButtonSubtype::SQUARE;
  return VNButtonSubtype::RECT;
}

const ButtonSize* ButtonsSizeCollection::GetButtonSize(VNButtonSize size, ButtonType type) const {
  // Sizes are kept for each shape, not each type: SQUARE_SECONDARY and SQUARE_TERTIARY at MD share
  // one record.
  return First(Sizes, [&](const ButtonSize& it) { return it.buttonSize == size && it.subtype == GetSubtype(type); });
}

const ButtonColors* ExtraButtonsCollection::GetButtonColor(ColoredColorEnum color) const {
  // The cast holds because both enums give a colour the same number, such as 30 for hot_4_alt.
  return First(Buttons, [&](const ButtonColors& it) { return it.BaseColorCode == static_cast<ColorEnum>(color); });
}

const PanelFrame* RegularPanelCollection::GetPanel(ColorEnum color) const {
  return First(Frames, [&](const PanelFrame& frame) { return frame.Color == color; });
}

const ColoredPanelType* ColoredPanelCollection::GetPanel(Corners corners, CornerSize size) const {
  return First(Panels, [&](const ColoredPanelType& it) { return it.Corners == corners && it.CornerSize == size; });
}

const Tag* TagCollections::GetTag(TagType type, ColorEnum colorId) const {
  return First(Tags, [&](const Tag& tag) { return tag.Type == type && tag.ColorId == colorId; });
}

const TagSliced* TagSlicedCollections::GetTagData(TagSlicedType type, ColorEnum colorId) const {
  return First(Tags, [&](const TagSliced& tag) { return tag.Type == type && tag.ColorId == colorId; });
}

const std::string& TagSlicedCollections::GetTagFrame(TagSlicedType type) const {
  if (type == TagSlicedType::HorizontalOutlined) return HorizontalOutlinedSprite;
  if (type == TagSlicedType::VerticalPlain) return VerticalPlainSprite;
  if (type == TagSlicedType::VerticalPlainStretched) return VerticalPlainStretchedSprite;
  // HorizontalDotted ends here too: it takes the plain frame, and its dots have a sprite of their
  // own.
  return HorizontalPlainSprite;
}

const StyleSheets& StyleSheets::House() {
  static const StyleSheets house = [] {
    auto sheets = Json::LoadAsset<StyleSheets>("Kit/Styles");
    // The theme is an asset apart from the styles. If it is absent the list stays empty, and each
    // colour looked up by name comes out as the cyan stand-out.
    sheets.colors = ColorCollections::Instance().value_or(ColorCollections{});
    return sheets;
  }();
  return house;
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
