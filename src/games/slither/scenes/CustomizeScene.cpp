// The customisation: the preview on the left, seen from above by a camera of its own; the tabs, the list of looks and
// the nickname on the right.
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "framework/ui/kit/Kit.h"
#include "games/slither/arena/Painting.h"
#include "games/slither/customize/CustomizeManager.h"
#include "games/slither/scenes/SlitherScenes.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

constexpr int PREVIEW_PIECES = 9;
constexpr float PREVIEW_PIECE = 1.3f;
constexpr Vec2 CELL{300, 300};
constexpr char MENU[] = "Slither/Menu/";

/// Across the panel of looks, with its margin, in canvas units.
constexpr float PANEL_WIDTH = 1240, PANEL_ROOM = 1320;
/// The preview's plate, in world units, with room around it that keeps it clear of the back button.
constexpr float PLATE = 13.5f, PLATE_ROOM = 17;

/// The least room that the preview keeps on a narrow screen, in canvas units, and how far the panel shrinks for it.
constexpr float PREVIEW_ROOM = 1000, LEAST_PANEL_SCALE = 0.85f;

/// Keeps the preview in the room that the panel leaves on the left, on any screen; on a narrow one the panel shrinks a
/// little, so that the preview is not left a sliver.
class PreviewFraming : public Component {
 public:
  Ref<Camera> camera;
  Node panel;

 protected:
  // Works everything out anew each frame from the camera's aspect, so a change of the window's
  // shape needs no event. The order matters: the panel's scale gives the free share of the width,
  // that share gives the camera's size, and the size gives its x.
  void OnLateUpdate() override {
    if (!camera) return;
    const float aspect = camera->Aspect();
    const float across = Canvas::REFERENCE_HEIGHT * aspect;
    // At 2320 canvas units across, (2320 - 1000) / 1320 is 1 and the panel keeps its full size. At
    // 2122 it reaches 0.85 and shrinks no further, so on narrower screens the preview gets less
    // than its 1000 units.
    const float scale = std::clamp((across - PREVIEW_ROOM) / PANEL_ROOM, LEAST_PANEL_SCALE, 1.0f);
    if (panel) {
      panel.SetScale(scale);
      // Half the scaled width puts the panel's centre so that its right side stays 10 units from
      // the edge at every scale: -670 at full size, -571 at 0.85.
      panel.SetAnchoredPosition({-PANEL_ROOM * scale / 2 - 10, -40});
    }
    // The share of the screen's width left of the panel. Its lower limit keeps the division below
    // away from zero: with the panel at 0.85, 1122 units across would leave nothing.
    const float free = std::clamp(1 - scale * PANEL_ROOM / across, 0.2f, 1.0f);
    // The size is half the height seen. The first value fits the plate's room in the height, the
    // second fits it in the free share of the width, and the larger one satisfies both. With an
    // aspect of 16:9 and half the width free, that is 17 / (2 * 1.78 * 0.5), about 9.6, rather
    // than 8.5.
    camera->size = std::max(PLATE_ROOM / 2, PLATE_ROOM / (2 * aspect * free));
    const float seen = 2 * camera->size * aspect;
    const Vec3 at = camera->Object().Position();
    // Moves the camera to the right so that the middle of the free strip falls on x = 0, where the
    // preview stands. When 34 units are seen and half is free, x is 8.5: the view runs from -8.5
    // to 25.5 and the free strip from -8.5 to 8.5.
    camera->Object().SetPosition({seen * (0.5f - free / 2), at.y, at.z});
  }
};

Sprite MenuSprite(const std::string& name) { return Assets::LoadSprite(MENU + name); }
Node Flat(Node parent, std::string name) { return parent.AddChild(std::move(name)).SetRotation({90, 0, 0}); }

SpriteRenderer& AddSprite(Node parent, std::string name, const Sprite& sprite, Vec2 size, int order) {
  auto& renderer = Flat(parent, std::move(name)).Add<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = size;
  renderer.sortingOrder = order;
  return renderer;
}

/// The preview floor with a snake that curls over it, head first.
PreviewFraming& AddPreview(Node root, CustomizeManager& manager) {
  // This x and the size below only serve until PreviewFraming first runs, which replaces both; the
  // height and the downward turn stay.
  auto& camera = root.AddChild("PreviewCamera").SetPosition({7, 20, 0}).SetRotation({90, 0, 0}).Add<Camera>();
  camera.size = 8;
  camera.background = Color::Hex(0x7440E8);
  auto& framing = camera.Object().Add<PreviewFraming>();
  framing.camera = camera;

  const Node preview = root.AddChild("Preview");
  auto& plate = AddSprite(preview, "Plate", MenuSprite("Preview"), Vec2(PLATE), Depth::FLOOR);
  // The plate shares the floor's sorting order, so it is set lower. Being 13.5 across against the
  // floor's 12, it shows as a rim of 0.75 on each side.
  plate.Object().SetPosition({0, -0.2f, 0});
  manager.arenaSpriteRenderer = AddSprite(preview, "Floor", {}, Vec2(12), Depth::FLOOR);

  const Node head = preview.AddChild("Head").SetPosition({0, 0, 2.6f});
  const Sprite segment = Assets::LoadSprite("Slither/Arena/Segment");
  for (int i = 0; i < PREVIEW_PIECES; ++i) {
    // The pieces lie on a circle of radius 2.6, 34 degrees apart. The head's 90 degrees give {0,
    // 0, 2.6}, the place already set above; the ninth piece ends at 362 degrees, so the ring stays
    // open. Each piece also lies 0.01 lower than the one before, which keeps those nearer the head
    // on top.
    const float angle = glm::radians(90.0f + i * 34.0f);
    const Node at =
        i == 0 ? head
               : preview.AddChild("Piece").SetPosition({2.6f * std::cos(angle), -0.01f * i, 2.6f * std::sin(angle)});
    const Sprite picture = i == 0 ? Assets::LoadSprite("Slither/Arena/Head") : segment;
    manager.snakePieces.push_back(
        AddSprite(at, "Sprite", picture, Vec2(PREVIEW_PIECE * (i == 0 ? 1.15f : 1)), Depth::SNAKES));
  }
  head.SetRotation({0, 90, 0});
  AddSprite(head, "Eyes", Assets::LoadSprite("Slither/Arena/Eyes"), Vec2(PREVIEW_PIECE * 1.15f), Depth::SNAKES);
  // Brings accessories made for a head of HEAD_ACROSS to the size of this one, 1.3 * 1.15. They
  // hang from the head's node, like its sprite and eyes, and so share its turn.
  manager.acessoriesParent = Flat(head, "Accessories").SetScale(PREVIEW_PIECE * 1.15f / Tuning::HEAD_ACROSS);
  return framing;
}

Node CellBase(Node root, Color color) {
  root.SetSize(CELL);
  Kit::Rounded(root, CELL - Vec2(20), color, 44).SetName("Plate");
  return root;
}

Node Marker(Node cell) {
  return Kit::Plate(cell, {.icon = "check", .color = Kit::GREEN, .size = 90})
      .SetName("Selected")
      .At(Anchor::TOP_RIGHT, {-30, -30})
      .SetActive(false);
}

// Puts the cell's component and the button on the same node and returns the component, so that the
// builder can fill in its references. Any type with an OnClick will do.
template <class Cell>
Cell& Clickable(Node root) {
  auto& cell = root.Add<Cell>();
  root.Add<Button>().onClick.Connect(cell, &Cell::OnClick);
  return cell;
}

void BuildRemoveCell(Node root) {
  CellBase(root, Kit::LILAC);
  Clickable<ScrollViewRemove>(root);
  Kit::Icon(root, "close", 150, Kit::RED).At(Anchor::CENTER, {0, 0});
}

void BuildItemCell(Node root) {
  CellBase(root, Kit::LILAC);
  auto& cell = Clickable<ScrollViewItem>(root);
  const Widget<Image> picture = Ui::Picture(root, "", {230, 230}).SetName("Thumb");
  cell.lazyImage = picture.Add<Marrek::Components::LazyImage>();
  cell.lazyImage->image = picture;
  cell.selected = Marker(root);
}

void BuildArenaCell(Node root) {
  CellBase(root, Kit::LILAC);
  auto& cell = Clickable<ScrollViewArena>(root);
  cell.thumb = Ui::Picture(root, "", {230, 230}).SetName("Thumb");
  cell.selected = Marker(root);
}

void BuildColorCell(Node root) {
  CellBase(root, Kit::LILAC);
  auto& cell = Clickable<ScrollViewColorTemplate>(root);
  for (int i = 0; i < 5; ++i) {
    const Widget<Image> piece = Ui::Picture(root, i == 0 ? "Slither/Arena/Head" : "Slither/Arena/Segment", {84, 84});
    piece.At(Anchor::CENTER, {80 - i * 42.0f, (i % 2 ? 22.0f : -22.0f)});
    // Each new piece goes in just after the plate, which CellBase must have added first, and so
    // beneath the pieces before it: the head ends on top. The list of pieces still runs from the
    // head to the tail.
    piece.SetSiblingIndex(1);
    cell.pieces.push_back(piece);
  }
  cell.selected = Marker(root);
}

void AddTabs(Node panel, CustomizeManager& manager) {
  struct Tab {
    CustomizeCategories category;
    const char* icon;
    const char* label;
  };
  constexpr Tab TABS[] = {{CustomizeCategories::HEAD, "TabHead", "Chapéus"},
                          {CustomizeCategories::GLASSES, "TabGlasses", "Óculos"},
                          {CustomizeCategories::ARENAS, "TabArena", "Arenas"},
                          {CustomizeCategories::COLORS, "TabColors", "Cores"}};
  manager.backgroundNormal = MenuSprite("TabNormal");
  manager.backgroundSelected = MenuSprite("TabSelected");
  manager.textColorNormal = Kit::SOFT_INK;
  manager.textColorSelected = WHITE;
  const Node row = Layout::Row(panel, {.spacing = 24}).SetName("Tabs").Place(Anchor::TOP, {0, -120}, {});
  for (const Tab& tab : TABS) {
    const Widget<Image> background = Ui::Panel(row, "Slither/Menu/TabNormal", {275, 160}).SetName(tab.label);
    // The category is captured by value because TABS and the loop's variable are gone by the time
    // of a click.
    background.Add<Button>().onClick.Connect(
        manager, [&manager, category = tab.category] { manager.OnClickCategory(static_cast<int>(category)); });
    CustomizeManager::CustomizeCategory entry;
    entry.category = tab.category;
    // The icon's bare name is its selected picture, and the ending gives the other: "TabHead" and
    // "TabHeadNormal".
    entry.iconNormal = MenuSprite(std::string(tab.icon) + "Normal");
    entry.iconSelected = MenuSprite(tab.icon);
    entry.backgroundImage = background;
    entry.iconImage = Ui::Picture(background, std::string(MENU) + tab.icon, {84, 84}).At(Anchor::LEFT, {62, 0});
    entry.text = Ui::Text(background, tab.label, {.size = 46, .color = Kit::SOFT_INK, .wrap = false})
                     .Place(Anchor::RIGHT, {-88, 0}, {160, 80});
    manager.categories.push_back(entry);
  }
}

}  // namespace

void BuildCustomize(Node root) {
  // If a holder from the game's scene is still in charge, this one removes itself on waking and
  // the catalogue already read stays in use.
  root.AddChild("SlitherAccessories").Add<SlitherAccessories>();
  auto& manager = root.AddChild("CustomizeManager").Add<CustomizeManager>();
  PreviewFraming& framing = AddPreview(root, manager);

  const Node canvas = Ui::Screen(root, "Canvas");
  Kit::BackButton(canvas)->onClick.Connect(manager, &CustomizeManager::OnClickBack);
  const Node panel = Kit::Panel(canvas, {PANEL_WIDTH, 1300}, Kit::PAPER)
                         .SetName("Looks")
                         .At(Anchor::RIGHT, {-PANEL_ROOM / 2 - 10, -40});
  // The panel is made after the preview, so the framing gets it only here; until then it would
  // frame the camera alone.
  framing.panel = panel;
  AddTabs(panel, manager);

  // Two rows take 2 * 300 + 10 + 2 * 10 = 630 of the 640 units of height, so a change to CELL or
  // to the spacing needs a new height here.
  const Widget<ScrollView> list =
      Ui::ScrollGrid(panel, {.cellSize = CELL, .spacing = {10, 10}, .rows = 2, .padding = Insets::All(10)})
          .Place(Anchor::TOP, {0, -560}, {PANEL_WIDTH - 80, 640});
  manager.scrollView = list;
  manager.scrollViewParent = list->content;
  // These are builders, not finished cells: each one fills an empty node, so every copy gets its
  // own button and references.
  manager.scrollViewRemoveTemplate = BuildRemoveCell;
  manager.scrollViewItemTemplate = BuildItemCell;
  manager.scrollViewArenaTemplate = BuildArenaCell;
  manager.scrollViewColorTemplateTemplate = BuildColorCell;

  const Node name = Layout::Row(panel, {.spacing = 30}).SetName("Nickname").Place(Anchor::BOTTOM, {0, 150}, {});
  Kit::Text(name, "Apelido", 64, Kit::SOFT_INK);
  const Widget<TextField> field = Kit::Field(name, {.placeholder = "(Você)", .icon = "edit", .size = {700, 150}});
  field->characterLimit = NICKNAME_LIMIT;
  manager.inputField = field;
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
