// "AvatarScene": the ring of avatar slots in the world, the avatar that is dressed in the edit mode with its snapshot
// camera, the share card with its own camera, and the interface on a canvas over them.
#include <fmt/core.h>

#include "app/tables/Scenes.h"
#include "avatar/carousel/AvatarCarousselManager.h"
#include "avatar/carousel/AvatarSceneManager.h"
#include "avatar/picker/ItemPicker.h"
#include "avatar/scenes/MakerScenes.h"
#include "avatar/view/AvatarSnapCamera.h"
#include "avatar/view/AvatarView.h"
#include "avatar/view/SceneMusic.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/Styled.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

/// A snapshot's pixels, half the avatar's units.
constexpr glm::ivec2 SNAPSHOT_PIXELS{400, 600};
// A bit index for the camera masks: the main camera leaves this layer out and the share camera
// takes it in, so the card never shows in the scene itself. It has to differ from the avatar's own
// layers, or the main camera would lose the avatar as well.
constexpr int SHARE_CARD_LAYER = 11;
constexpr int SHARE_PIXELS = 900;
/// The world is measured in canvas units: the camera sees 1536 of them from top to bottom.
constexpr float HALF_VIEW = 768;
// The ratio of 2 to 3 is that of SNAPSHOT_PIXELS too, and a slot draws its snapshot at this size;
// change one without the other and saved avatars come out stretched.
const Vec2 AVATAR_SIZE{800, 1200};

// One place of the ring. The scale applies to everything under a slot, so the offsets inside a
// slot are written for an unscaled avatar.
struct Place {
  const char* name;
  Vec2 position;
  float scale;
};
/// Front, right-middle, right-back, left-back, left-middle.
/// The front one is as tall as the room between the name's row and the buttons allows; the gem's facts stand on
/// either side of its head.
constexpr Place PLACES[] = {{"Front", {0, 80}, 0.82f},
                            {"RightMiddle", {720, 90}, 0.52f},
                            {"RightBack", {380, 170}, 0.34f},
                            {"LeftBack", {-380, 170}, 0.34f},
                            {"LeftMiddle", {-720, 90}, 0.52f}};
/// The share card was drawn round a front avatar of this scale.
constexpr float CARD_SCALE = PLACES[0].scale / 0.66f;
constexpr float TAB = 160, TAB_SPACING = 16;
/// Where the slots that leave for the edit mode rise to.
constexpr float RISE_TO = 2400;

// With pixelsPerUnit at 1, a sprite's pixels and the world's canvas units are the same measure,
// which matters for the layers that pass no size. An empty key loads nothing and leaves the sprite
// for the caller's components to set.
Ref<SpriteRenderer> WorldSprite(Node parent, const std::string& name, const std::string& key, Vec2 position,
                                std::optional<Vec2> size, int order) {
  auto& renderer = parent.AddChild(name).SetPosition(position).Add<SpriteRenderer>();
  if (!key.empty()) renderer.sprite = Assets::LoadSprite(key);
  renderer.pixelsPerUnit = 1;
  renderer.size = size;
  renderer.sortingOrder = order;
  return renderer;
}

// Builds one place of the ring and fills in the references of its CarouselAvatarItem. All offsets
// are in avatar units: the avatar's lower edge is at -600, so a base at -610 is centred just under
// its feet, and in the front slot that becomes 610 * 0.82 = 500 units below the slot's centre.
Ref<CarouselAvatarItem> BuildSlot(Node ring, int index, const Place& place) {
  const Node slot = ring.AddChild(fmt::format("Slot{}", index)).SetPosition(place.position).SetScale(place.scale);
  // The group sorts this slot's orders, -3 to 4, as one block, so that overlapping slots don't mix
  // their sprites. BuildAvatarScene also hands it to the ring's PositionSwap, so each slot must
  // have one.
  slot.Add<SortingGroup>();
  auto& item = slot.Add<CarouselAvatarItem>();
  item.index = index;
  item.availableSprite = Assets::LoadSprite("AvatarScene/Available");
  item.lockedSprite = Assets::LoadSprite("Avatar/Silhouette");
  item.avatarSize = AVATAR_SIZE;

  item.activeGlow = WorldSprite(slot, "Glow", "Kit/Glow", {0, 60}, Vec2(1250), -3);
  item.activeGlow->color = WHITE.WithAlpha(0);
  // Both bases have the same spot, size and order and are both built active; they are told apart
  // by which object is switched on, not by where they stand.
  item.baseUnlocked = WorldSprite(slot, "Base", "AvatarScene/Pedestal", {0, -610}, Vec2(640, 260), -2)->Object();
  item.baseLocked =
      WorldSprite(slot, "BaseLocked", "AvatarScene/PedestalLocked", {0, -610}, Vec2(640, 260), -2)->Object();
  item.avatarSpriteRenderer = WorldSprite(slot, "Placeholder", "AvatarScene/Available", {0, 0}, AVATAR_SIZE, 0);
  // An empty place floats a little over its plinth, waiting for its child.
  Idle::Add(item.avatarSpriteRenderer->Object(), {.bob = 16, .period = 2.8f});
  // Lies one order above the placeholder at the same size, and starts at alpha 0, so the
  // placeholder is what shows until the snapshot is given some opacity.
  item.savedImageSpriteRenderer = WorldSprite(slot, "Snapshot", "", {0, 0}, AVATAR_SIZE, 1);
  item.savedImageSpriteRenderer->color = WHITE.WithAlpha(0);

  // The gem sits on the front of the plinth, like a toy's badge; the hint that it can be changed rides beside it.
  item.gemSpriteRenderer = WorldSprite(slot, "Gem", "", {0, -665}, Vec2(190), 3);
  const Node gem = item.gemSpriteRenderer->Object();
  // The tap area is wider than the 190 of the gem, 55 units more on each side, because the slot's
  // scale shrinks it: in the front slot 300 becomes 246.
  gem.Add<TapArea>().size = Vec2(300);
  gem.Add<GemTap>().item = item;
  Idle::Add(gem, {.bob = 10, .period = 2.2f});
  // The holder carries the name and the place, and the arrows are a child of it. The idle motion
  // runs on the child, so the holder stays where it was put.
  const Node hint = slot.AddChild(CarouselAvatarItem::SWIPE_INDICATOR_OBJECT_NAME).SetPosition(Vec2(130, -600));
  item.gemSwapIndicator = WorldSprite(hint, "Arrows", "AvatarScene/GemSwap", {0, 0}, Vec2(120), 4);
  item.gemSwapIndicator->color = WHITE.WithAlpha(0);
  Idle::Add(item.gemSwapIndicator->Object(), {.sway = 12, .pulse = 0.08f, .period = 1.8f});
  return item;
}

/// The dressed avatar of the edit mode, hidden until then, with the camera that photographs it.
AvatarView& BuildAvatarView(Node spot, ItemPicker& picker) {
  // 6000 units below the spot is far outside the 768 that the main camera sees below its centre.
  // It is a sibling of the avatar, not a child, so moving the avatar there doesn't push the mark
  // further away.
  const Node hidden = spot.AddChild("Hidden").SetPosition(Vec2(0, -6000));
  // The same scale as the front place, so the avatar being dressed is as large as the one that
  // stood in front of the ring.
  const Node node = spot.AddChild("AvatarView").SetLayer(AvatarView::RENDER_LAYER).SetScale(PLACES[0].scale);
  node.Add<SortingGroup>().sortingOrder = 20;
  auto& view = node.Add<AvatarView>();
  view.hidePositionTransform = hidden;

  // Back to front; the art is drawn for this order.
  constexpr const char* DRAW_ORDER[] = {"coatBackImage", "skinImage",     "skinOverlayImage", "underWearObject",
                                        "eyesImage",     "eyeColor",      "eyeGlow",          "noseImage",
                                        "mouthImage",    "eyebrowsImage", "hairImage",        "topColorImage",
                                        "shoesImage",    "bottomImage",   "bottomOverlay",    "topColorOverBottomImage",
                                        "topImage",      "dressImage",    "symbolImage",      "coatImage",
                                        "glovesImage",   "neckImage",     "earRingsBase",     "earRingsImage",
                                        "eyeWearFrame",  "eyeWearImage",  "hatColor",         "hatImage"};
  // The position in the list is the sorting order, so a new layer goes in where it should be drawn
  // and all later ones move up by one.
  for (int order = 0; order < std::ssize(DRAW_ORDER); ++order) {
    const std::string name = DRAW_ORDER[order];
    // The underwear is a whole object with a fixed sprite, not a layer of the table. It still uses
    // up its number in the order, which keeps it over the skin and under the eyes.
    if (name == "underWearObject") {
      view.underWearObject = WorldSprite(node, "Underwear", "Avatar/Underwear", {0, 0}, {}, order)->Object();
      continue;
    }
    // Every other name in the list must match an entry of LayerTable(), letter for letter; the
    // entry found here decides which field of the view is filled.
    const auto slot = std::ranges::find(AvatarView::LayerTable(), name, &AvatarView::LayerSlot::name);
    const Ref<SpriteRenderer> renderer = WorldSprite(node, name, "", {0, 0}, {}, order);
    auto& layer = renderer->Object().Add<Marrek::Components::LazySpriteRenderer>();
    layer.spriteRenderer = renderer;
    // The entry's renderer is a pointer to a member of AvatarView, so this one line fills a
    // different field on each pass.
    view.*(slot->renderer) = layer;
  }

  // The lens hangs on the avatar, so it follows to the edit spot or the hidden one and has the
  // avatar centred in either.
  const Node lens = node.AddChild("SnapCamera").SetPosition(Vec3(0, 0, -10));
  auto& camera = lens.Add<Camera>();
  // Half the height that the camera sees, in world units, so the avatar's scale has to be
  // multiplied in: 1200 / 2 * 0.82 = 492. The target's ratio then gives a width of 656, which is
  // 800 * 0.82, and the avatar's frame fills the picture exactly.
  camera.size = AVATAR_SIZE.y / 2 * PLACES[0].scale;
  // A clear background leaves the snapshot transparent around the avatar, so that it can stand in
  // a slot in front of the scene.
  camera.background = CLEAR;
  // Just the avatar's layer, so the floor, the rays and the ring stay out of the picture.
  camera.layerMask = 1u << AvatarView::RENDER_LAYER;
  camera.target = Texture::Blank(SNAPSHOT_PIXELS.x, SNAPSHOT_PIXELS.y);
  auto& snap = lens.Add<AvatarSnapCamera>();
  snap.snapCamera = camera;
  picker.snapCamera = snap;
  return view;
}

/// What the shared picture shows around the active avatar, on a layer that only its camera sees.
void BuildShareCard(Node world, Vec2 centre) {
  // The card is laid out in its own units, 1200 on a side, and CARD_SCALE (0.82 / 0.66, about
  // 1.24) fits it round the front avatar. If the front place's scale changes, the card grows or
  // shrinks with it.
  const Node card = world.AddChild("ShareCard").SetPosition(centre).SetScale(CARD_SCALE);
  auto& share = card.Add<ShareSection>();
  const float side = 1200;

  auto& camera = card.AddChild("ShareCamera").SetPosition(Vec3(0, 0, -10)).Add<Camera>();
  // The camera's size doesn't follow the card's scale by itself, so it is multiplied in here: 600
  // * 1.24 is about 745, half of the scaled card. Without it the picture would cut off the card's
  // edges.
  camera.size = side / 2 * CARD_SCALE;
  camera.background = Color::Hex(0x4D22AD);
  // The shifts bind tighter than the bar, so this is a mask of two layers: the card's and the one
  // for the avatar that is shared.
  camera.layerMask = 1u << CarouselAvatarItem::AVATAR_SHARE_LAYER | 1u << SHARE_CARD_LAYER;
  camera.target = Texture::Blank(SHARE_PIXELS, SHARE_PIXELS);
  camera.order = -1;
  share.shareCamera = camera;

  // The card is stacked by sorting order: this canvas at -50, the glow at -40, the ribbon at 55,
  // the gem and its glow at 56 and 57, the words at 60. The gap between -40 and 55 is the room for
  // the avatar, so a new part must be placed on the right side of it.
  const Node back = card.AddChild("Back").SetSize(Vec2(side));
  back.Add<Canvas>().mode = CanvasMode::World;
  back.Get<Canvas>()->sortingOrder = -50;
  Ui::Panel(back, "AvatarScene/CardBack").Stretch();
  share.glowRenderer = WorldSprite(card, "Glow", "Kit/Glow", {0, 40}, Vec2(1150), -40);
  share.glowRenderer->color = WHITE.WithAlpha(0.8f);

  share.ribbonImage = WorldSprite(card, "Ribbon", "AvatarScene/Ribbon", {0, -395}, Vec2(1060, 170), 55);
  const Node front = card.AddChild("Front").SetSize(Vec2(side));
  front.Add<Canvas>().mode = CanvasMode::World;
  front.Get<Canvas>()->sortingOrder = 60;
  // Sits 3 units above the ribbon's centre and is narrower than the ribbon, 860 against 1060, to
  // keep clear of its ends. The player's name is shown here, so it has the same plain setting as
  // the label of the name field.
  share.avatarNameTM = Ui::Text(front, "", {.size = 88, .color = WHITE, .outline = Kit::INK, .plain = true})
                           .Place(Anchor::CENTER, {0, -392}, {860, 120});
  share.gemTag =
      Kit::DottedTag(front, "", SlimeUI::TagDottedColorEnum::cold_8).Place(Anchor::TOP, {60, -115}, {700, 150});
  // Between the ribbon and the frame, clear of both.
  share.powerTextTM = Ui::Text(front, "", {.size = 44, .color = WHITE, .outline = Kit::INK})
                          .Place(Anchor::BOTTOM, {-280, 62}, {500, 64});
  share.abilityTextTM = Ui::Text(front, "", {.size = 44, .color = WHITE, .outline = Kit::INK})
                            .Place(Anchor::BOTTOM, {280, 62}, {500, 64});
  share.gemGlowRenderer = WorldSprite(card, "GemGlow", "Kit/Glow", {-430, 440}, Vec2(330), 56);
  share.gemRenderer = WorldSprite(card, "Gem", "", {-430, 440}, Vec2(190), 57);
  // Has to come last: it moves the nodes that exist by now to the card's layer. A part added after
  // it would be missing from the shared picture and could turn up in the main camera's.
  card.SetLayerOfTree(SHARE_CARD_LAYER);
}

struct Screen {
  Node canvas, top, bottom;
};

// Returns the pill and hands the label out through the reference, so that the caller can show or
// hide the whole fact and write its text separately.
Widget<Image> GemFact(Node parent, const char* icon, Vec2 position, Ref<Label>& label) {
  const Widget<Image> pill = Kit::Pill(parent, {660, 140}, WHITE.WithAlpha(0.94f)).At(Anchor::TOP, position);
  Kit::Icon(pill, icon, 118).At(Anchor::LEFT, {82, 0});
  // The label is placed by its centre: 398 with a width of 500 covers 148 to 648 of the pill's
  // 660. The icon ends at 82 + 59 = 141, so a larger icon would run into the words.
  label = Kit::Text(pill, "", 58, Kit::INK, Align::Left).Place(Anchor::LEFT, {398, 0}, {500, 110});
  return pill;
}

void BuildTopBar(Node top, AvatarSceneManager& manager, AvatarCarousselManager& carousel) {
  Kit::BackButton(top)->onClick.Connect(manager, &AvatarSceneManager::OnBackClick);
  Kit::Button(top, {.icon = "settings", .color = Kit::PAPER})
      .At(Anchor::TOP_RIGHT, {-150, -150})
      .SetName("SettingsButton")
      ->onClick.Connect(manager, &AvatarSceneManager::OnSettingsClick);
  Kit::Button(top, {.icon = "shop", .color = Kit::ORANGE})
      .At(Anchor::TOP_RIGHT, {-380, -150})
      .SetName("ShopButton")
      ->onClick.Connect(manager, &AvatarSceneManager::OpenShop);

  const Widget<TextField> field =
      Kit::Field(top, {.placeholder = "Dê um nome", .icon = "edit", .size = {1000, 176}}).At(Anchor::TOP, {0, -125});
  // The same name also has to fit the 860 units of the share card's label, so check both places
  // before raising the limit.
  field->characterLimit = 16;
  field->label->plain = true;
  field.SetName("NameField");
  field->onChanged.Connect(carousel, &AvatarCarousselManager::OnNameUpdate);
  // One field is handed over three times: as the input, as the label inside it and as the object
  // to show or hide. Replacing the field means setting all three again.
  carousel.avatarNameInputField = field;
  carousel.avatarNameTM = field->label;
  carousel.avatarNameGO = field;

  carousel.powerTextGO = GemFact(top, "GemSelection/Virtue", {-620, -315}, carousel.powerText);
  carousel.abilityTextGO = GemFact(top, "GemSelection/Power", {620, -315}, carousel.abilityText);
}

void BuildButtons(Node bottom, AvatarCarousselManager& carousel) {
  const Node row = Layout::Row(bottom, {.spacing = 50}).Place(Anchor::BOTTOM, {0, 130}, {});
  carousel.horizontalLayoutGroup = row.Get<LineLayout>();
  const Widget<Button> buy = Kit::Button(row, {.text = "0", .icon = "Kit/Coin", .color = Kit::ORANGE, .size = 160});
  // Built inactive, with 0 as a placeholder for its text, so no price shows before the carousel
  // has one to give.
  carousel.buyAvatarButtonGO = buy.SetName("BuyButton").SetActive(false);
  // Despite its name, buyAvatarButton is the label inside the button; the button as a whole is
  // buyAvatarButtonGO.
  carousel.buyAvatarButton = buy.Find("Text").Get<Label>();
  const Widget<Button> edit = Kit::Button(row, {.text = "Editar", .icon = "edit", .color = Kit::GREEN, .size = 160});
  edit.SetName("EditButton")->onClick.Connect(carousel, &AvatarCarousselManager::OnEditClick);
  Idle::Add(edit, {.pulse = 0.03f, .period = 1.6f});
  carousel.editButtonGO = edit;
  const Widget<Button> share =
      Kit::Button(row, {.text = "Compartilhar", .icon = "share", .color = Kit::SKY, .size = 160});
  share.SetName("ShareButton")->onClick.Connect(carousel, &AvatarCarousselManager::OnShareClick);
  carousel.shareButtonGO = share;
}

/// Two rows of six, so that every tab can be seen and reached on every screen.
void BuildTabs(Node strip) {
  // Six cells take 6 * 160 + 5 * 16 = 1040 units across. The strip's height in BuildPicker counts
  // on two rows, so a thirteenth tab would need more room there.
  const Node grid = Layout::Grid(strip, {.cellSize = Vec2(TAB), .spacing = Vec2(TAB_SPACING), .columns = 6});
  // Starts at 1 to leave out PickerTabs::none, and ends with hands, which has to remain the last
  // value of the enum for every tab to get a button.
  for (int value = 1; value <= static_cast<int>(PickerTabs::hands); ++value) {
    const auto tab = static_cast<PickerTabs>(value);
    // The tab is named and pictured after its first group, so GroupsOf must give at least one for
    // each tab.
    const std::vector<ItemGroup> groups = ItemPickerController::GroupsOf(tab);
    // The group's number is the index into the table of names. For the top tab, value 2, that is
    // the group of value 7, and its name makes both the node's name and the icon's path.
    const std::string group(NamesOf(groups.front())[static_cast<int>(groups.front())]);
    // The body tab has a picture and a node name of its own instead of those of its first group.
    const std::string icon = tab == PickerTabs::body ? "Avatar/Icons/body" : "Avatar/Icons/" + group;
    const Node cell = grid.AddChild(tab == PickerTabs::body ? "TabBody" : "Tab" + group).SetSize(Vec2(TAB));
    auto& button = cell.Add<AvatarItemGroupTabButton>();
    button.tab = tab;
    // Both plates are built over the same area and the icon is added after them, so the icon stays
    // visible on whichever plate is showing.
    button.unselectedBackground = Kit::Plate(cell, {.color = WHITE, .size = {TAB, TAB}, .square = true});
    button.selectedBackground = Kit::Plate(cell, {.color = Kit::YELLOW, .size = {TAB, TAB}, .square = true});
    Ui::Picture(cell, icon, Vec2(TAB - 24));
    cell.Add<Button>().onClick.Connect(button, &AvatarItemGroupTabButton::OnTabClick);
  }
}

void BuildPicker(Node canvas, ItemPicker& picker, SelectionEditSwapAnimation& edit, AvatarCarousselManager& carousel) {
  const float width = canvas.Size().x * AvatarPickerPositionCalculation::PICKER_SHARE;
  // The two marks share the panel's anchors and pivot, the middle of the right edge. A position
  // read from either therefore means the same for the panel, without conversion.
  const Node show = canvas.AddChild("PickerShown").Stretch({1, 0}, {1, 1}).SetPivot({1, 0.5f});
  const Node hide = canvas.AddChild("PickerHidden").Stretch({1, 0}, {1, 1}).SetPivot({1, 0.5f});
  show.SetAnchoredPosition({-30, 0});
  // The pivot is the panel's right edge, so moving it by its width plus 200 leaves the left edge
  // 200 units past the edge of the canvas.
  hide.SetAnchoredPosition({width + 200, 0});

  const Node panel = canvas.AddChild("Picker").Stretch({1, 0}, {1, 1}).SetPivot({1, 0.5f});
  // The anchors meet at the right edge, so the first number is the real width; they span the full
  // height, so -100 leaves 50 free above and below.
  panel.SetSizeDelta({width, -100});
  Kit::Panel(panel, {0, 0}, WHITE).Stretch();
  // Gets its panel and canvas here; the camera and the edit spot are filled in by
  // BuildAvatarScene, which finds this component through the node's name, "Picker".
  auto& placement = panel.Add<AvatarPickerPositionCalculation>();
  placement.pickerRect = panel;
  placement.screenSizeRecerence = canvas;

  const Node strip = panel.AddChild("Tabs").Stretch({0, 1}, {1, 1}).SetPivot({0.5f, 1});
  // Two rows of tabs and the gap are 336 high, and 36 more is the margin around them. Starting 20
  // below the top, the strip ends at 392.
  strip.SetSizeDelta({-40, 2 * TAB + TAB_SPACING + 36}).SetAnchoredPosition({0, -20});
  Kit::Rounded(strip, {0, 0}, Kit::LILAC, 60).Stretch();
  BuildTabs(strip);

  // The sections begin at 336 + 80 = 416, which is 24 below the strip. Both sums use TAB and
  // TAB_SPACING, so they move together.
  const Node area = panel.AddChild("Sections").Stretch({30, 2 * TAB + TAB_SPACING + 80, 30, 40});
  const Widget<ScrollView> list = Ui::ScrollList(area, VERTICAL, {.spacing = 24, .expandWidth = true});
  picker.itemsPickerListContainer = list->content;
  picker.verticalLayoutGroup = list->content.Get<LineLayout>();
  // A second container over the same area, outside the scrolling list, so what is put here doesn't
  // scroll.
  picker.itemsPickerFullContainer = area.AddChild("Full").Stretch();

  // Sits on the canvas rather than on the panel it moves, so it doesn't depend on the panel being
  // active.
  auto& slide = canvas.Add<ShowHideItemPickerAnimation>();
  slide.itemPicker = panel;
  slide.itemPickerShowPosition = show;
  slide.itemPickerHidePosition = hide;
  const Widget<Button> done = Kit::Button(canvas, {.text = "Pronto", .icon = "check", .color = Kit::GREEN, .size = 170})
                                  .At(Anchor::BOTTOM_LEFT, {330, 140})
                                  .SetName("DoneButton");
  done->onClick.Connect(carousel, &AvatarCarousselManager::OnBackToCarousselClick);
  slide.backButton = done;
  // The marks repeat the button's anchor, and the shown one its position too; move the button and
  // this mark has to follow, or it will jump on its first slide.
  slide.backButtonShowPosition = canvas.AddChild("DoneShown").Place(Anchor::BOTTOM_LEFT, {330, 140}, {});
  slide.backButtonHidePosition = canvas.AddChild("DoneHidden").Place(Anchor::BOTTOM_LEFT, {330, -300}, {});
  edit.showHideItemPickerAnimation = slide;
}

}  // namespace

// Builds the world first, then the interface, and ties the managers together by handing the same
// nodes to each of them. Some steps need earlier ones: the avatar view needs the picker for its
// snapshot camera, the edit animation needs the edit button and the arrows' marks, and the last
// lines need the panel.
void BuildAvatarScene(Node scene) {
  auto& manager = scene.AddChild("AvatarSceneManager").Add<AvatarSceneManager>();
  scene.AddChild("AvatarPackageProvider").Add<AvatarPackageProvider>();
  scene.Add<SceneMusic>("AvatarScene/theme");

  const Node eye = scene.AddChild("MainCamera").SetPosition(Vec3(0, 0, -10));
  auto& camera = eye.Add<Camera>();
  camera.size = HALF_VIEW;
  // All layers but the share card's, so the card can stand round the front avatar in the same
  // world without being seen.
  camera.layerMask = ~(1u << SHARE_CARD_LAYER);
  const Node backdrop = Ui::Screen(
      scene, "Backdrop", {.sortingOrder = Kit::Order::BACKGROUND, .mode = CanvasMode::Camera, .camera = camera});
  Kit::Background(backdrop, Kit::Colorway::Violet);

  const Node world = scene.AddChild("World");
  auto& colours = world.Add<NewBackgroundColorAnimation>();
  colours.backgroundColor = WorldSprite(world, "GemColour", "Kit/Glow", {0, -60}, Vec2(3600, 2600), -70);
  // One order above the resting colour and of the same size, so a new colour can spread over the
  // old one.
  colours.colorChangeGlow = WorldSprite(world, "GemColourWave", "Kit/Glow", {0, -60}, Vec2(3600, 2600), -69);
  const Node effects = world.AddChild("Effects").SetPosition(PLACES[0].position);
  // The stage's floor goes with the rays, to the edit mode's spot and back.
  WorldSprite(effects, "Floor", "AvatarScene/Floor", {0, -330}, Vec2(2600, 760), -45);
  const Ref<SpriteRenderer> rays = WorldSprite(effects, "Rays", "Kit/Rays", {0, 40}, Vec2(2000), -50);
  rays->color = WHITE.WithAlpha(0.18f);
  Idle::Add(rays->Object(), {.spin = 6});
  // The holder is what the edit mode moves, while GlowAnimation works on the sprite inside it; the
  // two would get in each other's way on a single node.
  const Node glowHolder = world.AddChild("GemGlow").SetPosition(PLACES[0].position);
  const Ref<SpriteRenderer> glow = WorldSprite(glowHolder, "Glow", "Kit/Glow", {0, 60}, Vec2(1100), -40);
  auto& pulse = glow->Object().Add<GlowAnimation>();

  // The ring.
  const Node ring = world.AddChild("Ring");
  auto& swap = ring.Add<PositionSwap>();
  std::vector<Ref<CarouselAvatarItem>> items;
  // The controller's count must agree with the table PLACES and with the marks below, since it is
  // the index into both. Slot i starts out at place i.
  for (int i = 0; i < AvatarCarousselController::PLACES; ++i) {
    const Ref<CarouselAvatarItem> item = BuildSlot(ring, i, PLACES[i]);
    items.push_back(item);
    // Filled in the same order as the items, so one index means the same slot in both lists.
    swap.swapableElements.push_back(item->Object().Get<SortingGroup>());
  }
  swap.carrouselItems = items;
  // The front glow bows out while the ring turns, and comes back for the avatar in front.
  swap.animStartAction.Connect(pulse, &GlowAnimation::Hide);
  swap.animEndAction.Connect(pulse, &GlowAnimation::Show);
  // The addresses of the named fields, in the order of PLACES. The loop fills each field and puts
  // the same node in positionsList, so the two ways of finding a place always agree.
  Node* marks[] = {&swap.avatarFrontPosition, &swap.avatarRightMiddlePosition, &swap.avatarRightBackPosition,
                   &swap.avatarLeftBackPosition, &swap.avatarLeftMiddlePosition};
  for (int p = 0; p < AvatarCarousselController::PLACES; ++p) {
    *marks[p] = ring.AddChild(std::string(PLACES[p].name) + "Place").SetPosition(PLACES[p].position);
    // The mark keeps the place's scale as well as its position: a slot that goes from the front to
    // the right middle has to shrink from 0.82 to 0.52.
    marks[p]->SetScale(PLACES[p].scale);
    swap.positionsList.push_back(*marks[p]);
    // Entry p belongs to the position of the same index; the front place alone gets the front
    // layer, so its avatar is drawn over its neighbours.
    swap.layersList.push_back(p == 0 ? swap.frontLayer : swap.backLayer);
  }

  // The edit mode's spot, which the picker's placement moves beside the panel.
  const Node spot = world.AddChild("EditSpot").SetPosition(PLACES[0].position);
  auto& picker = scene.AddChild("ItemPicker").Add<ItemPicker>();
  AvatarView& view = BuildAvatarView(spot, picker);
  // The offset is in card units: 85 * 1.24 is about 106, so the card's centre lies that far below
  // the front avatar's, leaving room for the ribbon at its foot.
  BuildShareCard(world, PLACES[0].position + Vec2(0, -85) * CARD_SCALE);

  // The interface.
  const Node canvas = Ui::Screen(scene, "Canvas", {.sortingOrder = Kit::Order::HUD});
  auto& carousel = canvas.Add<AvatarCarousselManager>();
  carousel.carouselAvatarItems = items;
  carousel.activeAvatarGlow = glow;
  carousel.backgroundColorAnimation = colours;
  // Two separate holders, so that the edit mode can send the top bar up and the buttons down on
  // their own.
  const Node top = canvas.AddChild("Top").Stretch();
  const Node bottom = canvas.AddChild("Bottom").Stretch();
  BuildTopBar(top, manager, carousel);
  BuildButtons(bottom, carousel);

  auto& edit = world.Add<SelectionEditSwapAnimation>();
  // Builds one arrow and, beside it, the mark it leaves to. The side, -1 or 1, mirrors both: the
  // left arrow stands at -440 and goes to -2400.
  const auto arrow = [&](const char* icon, float side, void (AvatarCarousselManager::*turn)()) {
    const Widget<Button> button =
        Kit::Button(canvas, {.icon = icon, .color = Kit::ORANGE, .size = 180}).At(Anchor::CENTER, {side * 440, -330});
    button->onClick.Connect(carousel, turn);
    canvas.AddChild(std::string(icon) + "Hidden").Place(Anchor::CENTER, {side * 2400, -330}, {});
    return button;
  };
  edit.buttonLeft = arrow("left", -1, &AvatarCarousselManager::OnButtonLeftClick);
  edit.buttonRight = arrow("right", 1, &AvatarCarousselManager::OnButtonRightClick);
  // The mark is found by the name that the arrow lambda made from the icon, so the arrows must be
  // built first and the icon's name can't change alone.
  edit.leftButtonHidePosition = canvas.Find("leftHidden");
  edit.rightButtonHidePosition = canvas.Find("rightHidden");
  edit.interfaceTopElements = top;
  edit.interfaceBottomElements = bottom;
  edit.topUIElementsHidePosition = canvas.AddChild("TopHidden").Stretch().SetAnchoredPosition({0, 900});
  edit.bottomUIElementsHidePosition = canvas.AddChild("BottomHidden").Stretch().SetAnchoredPosition({0, -700});
  // BuildButtons has set this reference by now; read any earlier, it would still be empty.
  edit.onAvatarEditButton = carousel.editButtonGO;
  edit.avatarView = view;
  edit.carrouselItems = items;
  edit.avatarGemGlow = glowHolder;
  edit.avatarBackgroundEffects = effects;
  // The avatar, the glow and the effects share one target, so they stay together when the picker's
  // placement moves the spot.
  edit.avatarEditPosition = spot;
  edit.avatarGemGlowEditPosition = spot;
  edit.avatarBackgroundEffectsEditPosition = spot;
  edit.topHidePosition = world.AddChild("RiseTo").SetPosition(Vec2(0, RISE_TO));
  edit.bottomHidePosition = world.AddChild("SinkTo").SetPosition(Vec2(0, -RISE_TO));
  edit.mainCamera = eye;
  // The target is the camera's own node, so going to the edit mode leaves the camera where it is;
  // the avatar moves instead.
  edit.cameraEditPosition = eye;
  BuildPicker(canvas, picker, edit, carousel);
  canvas.Find("Picker").Get<AvatarPickerPositionCalculation>()->avatarMainCamera = camera;
  canvas.Find("Picker").Get<AvatarPickerPositionCalculation>()->avatarEditPositionTransform = spot;
}

}  // namespace Vantor::Kelvaro::Avatar
