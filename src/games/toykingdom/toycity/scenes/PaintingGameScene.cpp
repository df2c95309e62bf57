// The colouring book: the page in the middle, the tools on the left, the swatches on the right, and its dialogs.
#include <fmt/format.h>

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Stage.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/ui/kit/Kit.h"
#include "games/toykingdom/painting/Drawable.h"
#include "games/toykingdom/painting/PaintingDialogs.h"
#include "games/toykingdom/painting/PaintingGameSceneManager.h"
#include "games/toykingdom/toycity/scenes/ToyCityScenes.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {
namespace {

using Application::SlimeUI::ColorEnum;

// Half of what the camera sees from top to bottom, in world units: 5.6 shows 11.2 units.
constexpr float VIEW_HALF_HEIGHT = 5.6f;
/// A tablet's narrower view sees more around the page, to leave the tools, the swatches and the corner's buttons their
/// room beside it; the page moves a little towards the tools, which are the narrower column.
constexpr float TABLET_VIEW_HALF_HEIGHT = 7.4f, TABLET_PAGE_X = -0.25f;
// The slider's range of brush widths, both ends included.
constexpr int MIN_WIDTH = 2, MAX_WIDTH = 30;
/// No pure black: black is what the lines are made of, which can never be erased or filled over.
constexpr ColorEnum SWATCHES[] = {ColorEnum::hot_4,   ColorEnum::hot_7,  ColorEnum::hot_1,   ColorEnum::green_3,
                                  ColorEnum::green_5, ColorEnum::cold_4, ColorEnum::cold_7,  ColorEnum::purple_3,
                                  ColorEnum::pink_3,  ColorEnum::pink_5, ColorEnum::brown_3, ColorEnum::stone_silver};

// Turns a short name into an asset key: "Brush" becomes "ToyCity/Painting/Brush".
std::string Painting(const std::string& name) { return "ToyCity/Painting/" + name; }

// Gives every layer the drawable's own pixels per unit, so that pictures of the same pixel size
// cover each other exactly. The caller sets the sprite and may override the scale.
SpriteRenderer& AddLayer(Node parent, const char* name, int order) {
  auto& renderer = parent.AddChild(name).Add<SpriteRenderer>();
  renderer.pixelsPerUnit = Drawable::PIXELS_PER_UNIT;
  renderer.sortingOrder = order;
  return renderer;
}

// Stacks the page by sorting order: the paper at -10, the outline at 0, the editable painting at 1
// and the canvas at 2. The layers are children of the page, so they follow it when it moves.
void AddCanvas(Node root, PaintingGameSceneManager& manager) {
  const Node page = root.AddChild("Canvas");
  auto& paper = AddLayer(page, "Paper", -10);
  paper.sprite = Assets::LoadSprite(Painting("Paper"));
  // Replaces the scale from AddLayer. It grows with Drawable::SIZE, so the paper keeps its
  // proportion to the canvas; at a SIZE of 1024 it comes to about 98.2. The float divisor keeps
  // the fraction that whole numbers would lose.
  paper.pixelsPerUnit = 100 * 1104 / 1124.0f * Drawable::SIZE / 1024;
  // Half a unit more than the page, which leaves a rim of a quarter unit on each side.
  paper.size = Vec2(Drawable::SIZE / Drawable::PIXELS_PER_UNIT + 0.5f);
  manager.editablePainting = AddLayer(page, "EditablePainting", 1);
  auto& outline = AddLayer(page, "Outline", 0);
  outline.SetEnabled(false);  // The canvas begins as a copy of it, and shows its lines itself.
  manager.outlineObject = outline;
  // This renderer sits on the page node itself, next to the Drawable, and not on a child like the
  // other layers.
  auto& canvas = page.Add<SpriteRenderer>();
  canvas.sortingOrder = 2;
  auto& drawable = page.Add<Drawable>();
  drawable.outlineObject = outline;
  drawable.tabletPos = TABLET_PAGE_X;
  manager.drawable = drawable;

  // The snapshot frames the page exactly, on white, and sees no interface.
  auto& snapshot = page.AddChild("SnapshotCamera").SetPosition(Vec3(0, 0, -10)).Add<Camera>();
  // A camera's size is half its height, so the view is exactly one page high. With a square target
  // of SIZE pixels, one pixel of the snapshot matches one of the canvas.
  snapshot.size = Drawable::SIZE / Drawable::PIXELS_PER_UNIT / 2;
  snapshot.background = WHITE;
  snapshot.target = Texture::Blank(Drawable::SIZE, Drawable::SIZE);
  // Disabled, so it does not draw the page a second time in every frame; the drawable holds it for
  // when a picture is wanted.
  snapshot.SetEnabled(false);
  drawable.renderCam = snapshot;
}

// Builds a tool with two looks, of which the selected one adds an orange frame. The icon belongs
// to the button itself, outside both looks, so it stays visible whichever of them shows. A tinted
// tool also gets a dot in each look, which can carry the current colour.
Ref<PaintToolButton> AddTool(Node column, const char* name, const std::string& icon, bool tinted) {
  const auto button = Kit::Button(column, {.icon = icon, .color = WHITE, .size = 200, .square = true});
  button.SetName(name);
  auto& tool = button.Add<PaintToolButton>();
  tool.selectedView = Layout::Ignore(Kit::Icon(button, "Kit/Frame", 236, Kit::ORANGE).SetName("Selected"));
  tool.defaultView = Layout::Ignore(button.AddChild("Default").Stretch());
  if (tinted) {
    tool.defaultDetailImage = Kit::Icon(tool.defaultView, "Kit/Circle", 56).At(Anchor::BOTTOM_RIGHT, {-30, 30});
    // The frame is 236 wide and the button 200, so its corner lies 18 further out. The offset of
    // 48 instead of 30 makes up for that and keeps the dot at the same spot, 70 from the centre,
    // in both looks.
    tool.selectedDetailImage = Kit::Icon(tool.selectedView, "Kit/Circle", 56).At(Anchor::BOTTOM_RIGHT, {-48, 48});
  }
  return tool;
}

void AddTools(Node hud, PaintingGameSceneManager& manager) {
  const Node column = Layout::Column(hud, {.spacing = 30}).Place(Anchor::LEFT, {250, -60}, {});
  // Each tool goes into its own field of the manager, and its click to its own handler, so the
  // manager can switch the looks when another is picked.
  manager.brushButton = AddTool(column, "BrushButton", Painting("Brush"), true);
  manager.brushButton->Object().Get<Button>()->onClick.Connect(manager,
                                                               &PaintingGameSceneManager::OnBrushButtonPressed);
  manager.bucketButton = AddTool(column, "BucketButton", Painting("Bucket"), true);
  manager.bucketButton->Object().Get<Button>()->onClick.Connect(manager,
                                                                &PaintingGameSceneManager::OnBucketButtonPressed);
  // Without a dot, as the eraser lays down no colour.
  manager.eraserButton = AddTool(column, "EraserButton", Painting("Sponge"), false);
  manager.eraserButton->Object().Get<Button>()->onClick.Connect(manager,
                                                                &PaintingGameSceneManager::OnEraserButtonPressed);
  const Widget<Engine::Slider> size = Kit::Slider(column, 240, Kit::VIOLET);
  size.SetName("BrushSize");
  size->min = MIN_WIDTH;
  size->max = MAX_WIDTH;
  size->wholeNumbers = true;
  // Connected after the range is set, so setting the limits cannot change the brush. The slider
  // gives whole numbers, so the cast drops no fraction.
  size->onChanged.Connect(manager, [&manager](float width) { manager.setBrushWidth(static_cast<int>(width)); });
  manager.brushSize = size;
}

void AddSwatches(Node hud, PaintingGameSceneManager& manager) {
  // Twelve swatches in two columns make six rows: 6 * 150 + 5 * 24 = 1020 high and 324 wide. More
  // colours make the grid taller, not wider.
  const Node grid = Layout::Grid(hud, {.cellSize = {150, 150}, .spacing = {24, 24}, .columns = 2})
                        .Place(Anchor::RIGHT, {-250, -60}, {});
  int index = 0;
  for (const ColorEnum color : SWATCHES) {
    // The shade only paints the button; the ink keeps the colour's enum value, which is what the
    // manager gets to work with.
    const Color shade = Application::SlimeUI::ColorCollections::Instance()->GetColorByName(color);
    const auto button = Kit::Button(grid, {.color = shade, .size = 150});
    button.SetName(fmt::format("Swatch{}", index++));
    auto& ink = button.Add<InkButton>();
    ink.colorRef = color;
    ink.border = Layout::Ignore(Kit::Icon(button, "Kit/Ring", 190, WHITE).SetName("Border"));
    // The lambda holds references, so the manager and the ink must last as long as the connection.
    // The ink sits on the very button that fires it.
    button->onClick.Connect(manager, [&manager, &ink] { manager.OnColorButtonPressed(ink); });
    manager.allColorButtons.push_back(ink);
  }
  // Must follow the loop, since front() needs a list that is not empty. The book opens with the
  // first swatch, hot_4.
  manager.initialColor = manager.allColorButtons.front();
}

void BuildPaintingGameScene(Node root) {
  // Comes first because the canvas, the tools and the swatches below all fill in its fields and
  // connect to its handlers.
  auto& manager = root.AddChild("PaintingGameSceneManager").Add<PaintingGameSceneManager>();
  manager.backgroundMusic = AudioClip("ToyCity/Sounds/painting_theme");
  manager.backAudio = AudioClip(Kit::Sounds::BACK);
  manager.clickAudio = AudioClip(Kit::Sounds::TAP);
  auto& camera = root.AddChild("Camera").SetPosition(Vec3(0, 0, -10)).Add<Camera>();
  // A tablet sees 14.8 units from top to bottom against 11.2 on a phone, so the page looks smaller
  // there.
  camera.size = Marrek::Devices::DeviceInfo::isTablet() ? TABLET_VIEW_HALF_HEIGHT : VIEW_HALF_HEIGHT;
  camera.background = Kit::LILAC;
  // The tools and the swatches take the sides, where the backdrop's sweets would stand behind them.
  Kit::Background(Ui::Screen(root, "Backdrop", {.sortingOrder = -100, .mode = CanvasMode::Camera}),
                  Kit::Colorway::Candy, false);
  AddCanvas(root, manager);

  const Node hud = Ui::Screen(root, "Hud", {.sortingOrder = Kit::Order::HUD});
  Kit::BackButton(hud)->onClick.Connect(manager, &PaintingGameSceneManager::OnBackButtonPressed);
  const Node corner = Layout::Row(hud, {.spacing = 30}).Place(Anchor::TOP_RIGHT, {-300, -170}, {});
  Kit::Button(corner, {.icon = Painting("Palette"), .color = Kit::ORANGE, .size = 190})
      .SetName("PaintingsButton")
      ->onClick.Connect(manager, &PaintingGameSceneManager::OnPaintingsButtonPressed);
  Kit::Button(corner, {.icon = "share", .color = Kit::SKY, .size = 190})
      .SetName("ShareButton")
      ->onClick.Connect(manager, &PaintingGameSceneManager::OnShareButtonPressed);
  AddTools(hud, manager);
  AddSwatches(hud, manager);
}

// Kept by the menu dialog as a template and called with a parent for each page on offer. The
// picture of 260 in a button of 300 leaves a rim of 20 all round.
Node BuildNewThumb(Node parent) {
  const Widget<Button> button = Ui::PictureButton(parent, Painting("Thumbs/Blank"), {300, 300});
  auto& thumb = button.Add<NewPaintingThumb>();
  thumb.thumb = Ui::Picture(button, "", {260, 260});
  button->onClick.Connect(thumb, &NewPaintingThumb::OnPressed);
  return button;
}

// As for a new page, but with a second button on the corner: a tap on the picture opens the
// painting for editing, and one on the bin asks the same thumb to delete it.
Node BuildSavedThumb(Node parent) {
  const Widget<Button> button = Ui::PictureButton(parent, Painting("Thumbs/Blank"), {300, 300});
  auto& thumb = button.Add<SavedPaintingThumb>();
  thumb.thumb = Ui::Picture(button, "", {270, 270});
  button->onClick.Connect(thumb, &SavedPaintingThumb::OnEditPressed);
  Kit::Button(button, {.icon = "trash", .color = Kit::RED, .size = 100})
      .SetName("DeleteButton")
      .At(Anchor::TOP_RIGHT, {10, 10})
      ->onClick.Connect(thumb, &SavedPaintingThumb::OnDeletePressed);
  return button;
}

/// A tab's two looks: pale while the other list shows, coloured while its own does.
std::pair<Node, Node> AddTab(Node row, const char* name, const char* text, PaintingMenuDialog& dialog,
                             void (PaintingMenuDialog::*onPress)()) {
  // Holds both looks at the same place and size, so switching between them does not shift the row.
  // Only the normal look is a button; the selected one is a plain plate, so pressing the open tab
  // does nothing.
  const Node tab = row.AddChild(name).Place(Anchor::CENTER, {0, 0}, {420, 150});
  const auto normal = Kit::Button(tab, {.text = text, .color = Kit::PAPER, .size = {420, 150}});
  normal.SetName("Normal")->onClick.Connect(dialog, onPress);
  const auto selected = Kit::Plate(tab, {.text = text, .color = Kit::ORANGE, .size = {420, 150}});
  selected.SetName("Selected");
  return {normal, selected};
}

void BuildMenuDialog(Node root) {
  auto& dialog = root.Add<PaintingMenuDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Livro de Colorir", .size = {1800, 900}});
  dialog.headerTitle = panel.Find("Title");
  dialog.closeButton = Kit::CloseButton(panel);
  dialog.closeButton.Get<Button>()->onClick.Connect(dialog, &PaintingMenuDialog::OnCloseButtonPressed);
  dialog.headerButtons = Layout::Row(root, {.spacing = 40}).Place(Anchor::CENTER, {0, 450}, {});
  dialog.headerButtons.SetParent(panel);
  // This placement is the one that counts: after the change of parent, the row is measured from
  // the panel's top edge instead of the root's centre.
  dialog.headerButtons.Place(Anchor::TOP, {0, 40}, {});
  // The pair comes back as normal, then selected, and the fields must be tied in that order.
  std::tie(dialog.newButtonNormal, dialog.newButtonSelected) =
      AddTab(dialog.headerButtons, "NewTab", "Novos", dialog, &PaintingMenuDialog::OnNewButtonPressed);
  std::tie(dialog.savedButtonNormal, dialog.savedButtonSelected) =
      AddTab(dialog.headerButtons, "SavedTab", "Salvos", dialog, &PaintingMenuDialog::OnSavedButtonPressed);
  // Both lists are built alike, so the loop carries pointers to the dialog's fields and writes the
  // finished scroll view and its content through them.
  for (auto [name, list, container] : {std::tuple{"New", &dialog.newPaintingsScrollView, &dialog.newPaintingsContainer},
                                       {"Saved", &dialog.savedPaintingsScrollView, &dialog.savedPaintingsContainer}}) {
    // The two wells share one place, as only one list is meant to show at a time.
    const Node well = panel.AddChild(fmt::format("{}Well", name)).Place(Anchor::CENTER, {0, -60}, {1680, 560});
    const Widget<ScrollView> scroll =
        ToyCity::NestedScrollList(well, HORIZONTAL, {.spacing = 40, .padding = {30, 0, 30, 0}});
    scroll->vertical = false;
    *list = scroll;
    *container = scroll->content;
  }
  // Functions, not nodes: the dialog can build as many thumbnails as it has pictures.
  dialog.newPaintingThumbTemplate = BuildNewThumb;
  dialog.savedPaintingThumbTemplate = BuildSavedThumb;
  // The eraser tool's sponge again, so a change to that picture shows in both places.
  dialog.trashIcon = Assets::LoadSprite(Painting("Sponge"));
}

void BuildSaveDialog(Node root) {
  auto& dialog = root.Add<SavePaintingDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Salvar", .size = {1300, 760}, .mascot = "Kit/Decor/Owl"});
  // Closing has a handler of its own, apart from the one for "Não", so the dialog can tell leaving
  // the question from answering it.
  Kit::CloseButton(panel)->onClick.Connect(dialog, &SavePaintingDialog::OnClosePressed);
  dialog.messageText = Kit::Text(panel, "", 76).Place(Anchor::TOP, {0, -270}, {1100, 220});
  const Node row = Layout::Row(panel, {.spacing = 60}).Place(Anchor::BOTTOM, {0, 60}, {});
  Kit::Button(row, {.text = "Não", .icon = "close", .color = Kit::RED, .size = {380, 200}})
      .SetName("DenyButton")
      ->onClick.Connect(dialog, &SavePaintingDialog::OnDenyPressed);
  Kit::Button(row, {.text = "Sim", .icon = "check", .color = Kit::GREEN, .size = {380, 200}})
      .SetName("ConfirmButton")
      ->onClick.Connect(dialog, &SavePaintingDialog::OnConfirmPressed);
}

// Fills the list of pages from a JSON array of names, whose order becomes the order of the pages.
void BuildProvider(Node root) {
  auto& provider = root.Add<PaintingProvider>();
  const auto names = Json::Read<std::vector<std::string>>(Assets::LoadText(Painting("Pages/names")));
  // If the list cannot be read, the provider stays in place with no pages.
  if (!names) return;
  for (int order = 0; order < static_cast<int>(names->size()); ++order) {
    const std::string& name = (*names)[order];
    // One name serves both the page and its thumbnail, so both pictures must exist under it. The
    // second name in the list gets order 1. Only the keys are stored here; no picture is loaded.
    provider.paintingList.push_back({order, Painting("Pages/" + name), Painting("Thumbs/" + name)});
  }
}

}  // namespace

void RegisterScenes() {
  Stage::Register(Scenes::PAINT_GAME, BuildPaintingGameScene, ToyCity::PACKAGE);
  Templates::Register(PaintingMenuDialog::TEMPLATE, BuildMenuDialog, ToyCity::PACKAGE);
  // The one registration without the package: this dialog's builder uses none of the colouring
  // book's own pictures.
  Templates::Register(SavePaintingDialog::TEMPLATE, BuildSaveDialog);
  Templates::Register(PaintingProvider::TEMPLATE, BuildProvider, ToyCity::PACKAGE);
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
