// The templates that the item picker fills its panel with: the compact sections of the body, the full sections of
// clothes, their cells and their swatches.
#include "avatar/picker/ItemPicker.h"
#include "avatar/scenes/MakerScenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

constexpr float CELL = 220, SWATCH = 92, SWATCH_GAP = 12, SWATCH_PADDING = 20, TITLE = 100;
/// The gap between the cells of a full section.
constexpr float CELL_GAP = 30;

/// The height of a box of swatches that holds this many rows.
constexpr float SwatchBox(int rows) { return rows * SWATCH + (rows - 1) * SWATCH_GAP + 2 * SWATCH_PADDING; }

/// A section's heading, which the picker names after its group.
Ref<Label> Heading(Node section) {
  return Kit::Text(section, "", 76, Kit::INK, Align::Left).Place(Anchor::TOP_LEFT, {430, -TITLE / 2 - 8}, {800, TITLE});
}

/// The swatches wrap onto as many rows as the box's width asks for; the box hides what its opening leaves out.
Node Swatches(Node box, Vec2 align) {
  box.Add<RectMask>();
  return Layout::Grid(box, {.cellSize = Vec2(SWATCH),
                            .spacing = Vec2(SWATCH_GAP),
                            .padding = Insets::All(SWATCH_PADDING),
                            .align = align})
      .Stretch();
}

/// Shows the box's background only while it holds swatches, so that an item of one colour leaves no empty box.
class PaletteBack : public Component {
 public:
  Node palette, back;

 protected:
  void OnLateUpdate() override {
    if (palette && back) back.SetActive(palette.ChildCount() > 0);
  }
};

void BuildSection(Node root) {
  // A phone's box holds the longest palette of the body in one row; a tablet's narrower panel needs two.
  const float swatchBox = SwatchBox(Marrek::Devices::DeviceInfo::isTablet() ? 2 : 1);
  root.SetSize({1400, ColorButtonInstantiator::PARENT_COLLAPSED_HEIGHT + swatchBox});
  auto& section = root.Add<ItemButtonInstantiator>();
  auto& colours = root.Add<ColorButtonInstantiator>();
  section.itemButtonPrefab = ItemPicker::ITEM_TEMPLATE;
  section.colorButtonInstantiator = colours;
  section.title = Heading(root);
  Kit::Rounded(root, {0, 0}, Kit::PAPER, 50).Stretch();
  root.Child(root.ChildCount() - 1).SetSiblingIndex(0);

  const Node cells = root.AddChild("Cells").Stretch({0, 1}, {1, 1}).SetPivot({0.5f, 1});
  cells.SetSizeDelta({-20, CELL + 20}).SetAnchoredPosition({0, -TITLE - 10});
  section.buttonsScrollView =
      Ui::ScrollList(cells, HORIZONTAL, {.spacing = 20, .padding = {16, 0, 16, 0}, .align = Anchor::LEFT})->content;

  const Node box = root.AddChild("Colors").Stretch({0, 0}, {1, 0}).SetPivot({0.5f, 0});
  box.SetSizeDelta({-40, swatchBox}).SetAnchoredPosition({0, 10});
  Kit::Rounded(box, {0, 0}, WHITE, 40).Stretch();
  colours.colorButtonPrefab = ItemPicker::COLOR_TEMPLATE;
  colours.paletteScrollView = Swatches(box, Anchor::TOP_LEFT);
  colours.colorBox = box;
  colours.parentBox = root;
}

void BuildFullSection(Node root) {
  root.Stretch();
  auto& section = root.Add<ItemButtonInstantiator>();
  auto& colours = root.Add<ColorButtonInstantiator>();
  colours.isFullPicker = true;
  section.itemButtonPrefab = ItemPicker::ITEM_TEMPLATE;
  section.colorButtonInstantiator = colours;
  section.title = Heading(root);
  section.tabletCellSize = Vec2(330);
  section.phoneCellSize = Vec2(550);

  // A phone's two columns of cells leave room beside them for the swatches; a tablet's three keep them underneath.
  const bool tablet = Marrek::Devices::DeviceInfo::isTablet();
  const Node box = root.AddChild("Colors");
  Node area;
  if (tablet) {
    box.Stretch({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, SwatchBox(2)});
    area = root.AddChild("Cells").Stretch({0, TITLE + 20, 0, SwatchBox(2) + 20});
  } else {
    const float cells = 2 * section.phoneCellSize.x + CELL_GAP + 24;
    area = root.AddChild("Cells").Stretch({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({cells, -(TITLE + 20)});
    area.SetAnchoredPosition({0, -(TITLE + 20) / 2});
    box.Stretch({cells + 20, TITLE + 20, 0, 0});
  }
  const Widget<Image> back = Kit::Rounded(box, {0, 0}, Kit::PAPER, 50).Stretch();
  colours.colorButtonPrefab = ItemPicker::COLOR_TEMPLATE;
  colours.paletteScrollView = Swatches(box, tablet ? Anchor::TOP_LEFT : Anchor::TOP);
  colours.colorBox = box;
  colours.parentBox = root;
  auto& shown = box.Add<PaletteBack>();
  shown.palette = colours.paletteScrollView;
  shown.back = back;

  const Widget<ScrollView> grid =
      Ui::ScrollGrid(area, {.cellSize = Vec2(330), .spacing = Vec2(CELL_GAP), .columns = 3});
  section.buttonsScrollView = grid->content;
  section.itemsGrid = grid->content.Get<GridLayout>();
}

void BuildItemButton(Node root) {
  root.SetSize(Vec2(CELL));
  auto& cell = root.Add<ItemButton>();
  Kit::Card(root, Vec2(CELL), WHITE).Stretch();
  const Widget<Image> thumb = Ui::Picture(root, "").Stretch(Insets::All(14)).SetName("Thumb");
  thumb->fit = ImageFit::Contain;
  auto& lazy = thumb.Add<Marrek::Components::LazyImage>();
  lazy.image = thumb;
  lazy.loadingIndicatorPrefab = "";
  cell.lazyImage = lazy;
  cell.backgroundColor = root.Child(0).Get<Image>();

  const Node chosen = root.AddChild("Chosen").Stretch(Insets::All(-8));
  Ui::Panel(chosen, "AvatarScene/Chosen").Stretch();
  Ui::Picture(chosen, "AvatarScene/Tick", {76, 76}).At(Anchor::TOP_RIGHT, {-40, -40});
  cell.selectIndicator = chosen.SetActive(false);

  const Widget<Image> badge = Kit::Icon(root, "lock", 70).At(Anchor::TOP_LEFT, {50, -50}).SetName("Lock");
  auto& lock = badge.Add<LockIndicator>();
  lock.image = badge;
  lock.spriteGeneral = badge->sprite;
  lock.spriteAd = Kit::Icon(root, "advert", 70).SetActive(false)->sprite;
  lock.spriteCoin = Assets::LoadSprite("Kit/Coin");
  cell.lockIndicator = lock;
  root.Add<Button>().onClick.Connect(cell, &ItemButton::OnClick);
}

void BuildColorButton(Node root) {
  root.SetSize(Vec2(SWATCH));
  auto& swatch = root.Add<ColorButton>();
  swatch.colorImage = Ui::Picture(root, "AvatarScene/Swatch", Vec2(SWATCH));
  swatch.selectIndicator = Ui::Picture(root, "AvatarScene/SwatchRing", Vec2(SWATCH + 26)).SetActive(false);
  root.Add<Button>().onClick.Connect(swatch, &ColorButton::OnClick);
}

}  // namespace

void RegisterPickerTemplates() {
  Templates::Register(ItemPicker::SECTION_TEMPLATE, BuildSection);
  Templates::Register(ItemPicker::FULL_SECTION_TEMPLATE, BuildFullSection);
  Templates::Register(ItemPicker::ITEM_TEMPLATE, BuildItemButton);
  Templates::Register(ItemPicker::COLOR_TEMPLATE, BuildColorButton);
}

}  // namespace Vantor::Kelvaro::Avatar
