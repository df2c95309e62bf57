/*
 * Builds the colour strip and its swatches, and controls the strip's life. Show loads the template
 * if no panel exists, and the finished load creates one and slides it up; Hide slides it down and
 * destroys it at the end. Three statics carry this across calls: the live instance, whether a load
 * is running, and whether the panel is still wanted. On start the panel makes a swatch per colour
 * and fits the row to the screen, and a tap writes the swatch's index to the config. The clothing
 * selector works apart from this, stepping an index round a list.
 */
#include "world/customize/SkinColorPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "framework/content/AddressableLoader.h"
#include "framework/ui/kit/Kit.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

using Marrek::Addressables::ObjectTemplate;
namespace Loader = Marrek::Addressables::AddressableLoader;

constexpr float SWATCH = 150;
/// The bar at full size: a band for its tag over a white strip of one row of swatches.
constexpr float TAG_BAND = 40, STRIP_PADDING = 50, CELL = SWATCH + 30, SPACING = 16;
// The height comes to 40 + 50 + 180 = 270.
constexpr Vec2 BAR{1600, TAG_BAND + STRIP_PADDING + CELL};
/// The object made from the template, which goes with the panel.
Node Top(Node node) {
  while (node.Parent()) node = node.Parent();
  return node;
}

// Three discs on top of each other, 180, 156 and 136 across, leave a violet ring 12 wide and a
// white gap of 10 around the colour. The ring and the check mark are what SetSelected switches.
void BuildSwatch(Node root) {
  root.SetSize(Vec2(SWATCH + 30));
  auto& item = root.Add<SkinColorItem>();
  const auto ring = Ui::Picture(root, "Kit/Circle", Vec2(SWATCH + 30));
  ring->color = Kit::VIOLET;
  ring.SetName("Selected");
  Ui::Picture(root, "Kit/Circle", Vec2(SWATCH + 6))->color = WHITE;
  item._image = Ui::Picture(root, "Kit/Circle", Vec2(SWATCH - 14));
  const auto check = Kit::Icon(root, "check", 70, WHITE).At(Anchor::TOP_RIGHT, {-14, -14});
  check.SetName("Check");
  item._selectedImages = {ring, check};
  root.Add<Button>().onClick.Connect(item, &SkinColorItem::OnClickItem);
}

void BuildPanel(Node root) {
  const Node canvas = Ui::Screen(root, "SkinColorCanvas", {.sortingOrder = Kit::Order::HUD + 1});
  auto& panel = canvas.Add<SkinColorPanel>();
  panel._skinColors = ShippedCatalogue::Get().skins;
  const Node bar = canvas.AddChild("Bar").Place(Anchor::BOTTOM, {0, panel._downPosY}, BAR);
  bar.SetPivot({0.5f, 0});
  // The pivot is on the bar's bottom edge, so at -290 its top lies 20 below the screen's edge.
  panel._downPosY = -BAR.y - 20;
  // Above the dance and chat buttons, which stay in reach.
  panel._upPosY = 250;
  panel._animateObject = bar;
  Kit::Rounded(bar, {BAR.x, BAR.y - TAG_BAND}, WHITE, (BAR.y - TAG_BAND) / 2).Stretch({.top = TAG_BAND});
  // On the strip's shoulder, clear of the figure, who stands over its middle.
  Kit::Tag(bar, {.text = "Cor da pele", .color = Kit::ORANGE, .size = {360, 84}}).At(Anchor::TOP_LEFT, {230, -4});
  // The 8 columns are only a start; FitBetweenControls sets them to the number of swatches.
  panel._skinColorsContent = Engine::Layout::Grid(bar, {.cellSize = Vec2(CELL), .spacing = Vec2(SPACING), .columns = 8})
                                 .Stretch({.top = TAG_BAND});
}

}  // namespace

// ---- Swatches ------------------------------------------------------------------------------------------------------

SkinColorItem& SkinColorItem::SetColor(Color color) {
  if (_image) _image->color = color;
  return *this;
}

SkinColorItem& SkinColorItem::SetIndex(int index) {
  _index = index;
  Object().SetName(fmt::format("Skin{}", index));
  return *this;
}

SkinColorItem& SkinColorItem::SetOnSelectColorEvent(std::function<void(int)> action) {
  _onSelectEvent = std::move(action);
  return *this;
}

SkinColorItem& SkinColorItem::SetSelected(bool selected) {
  for (const Node image : _selectedImages) image.SetActive(selected);
  return *this;
}

void SkinColorItem::OnClickItem() {
  if (_onSelectEvent) _onSelectEvent(_index);
}

// ---- The panel -----------------------------------------------------------------------------------------------------

bool SkinColorPanel::CanCreate() { return _instance == nullptr; }

void SkinColorPanel::Show() {
  // Noted before anything else, so that a Show during a load still counts: Show, Hide, Show ends
  // with the panel up after a single load.
  wanted_ = true;
  if (_instance) {
    // On its way down: back up.
    if (_instance->goingDown_) _instance->AnimateUp();
    return;
  }
  if (loading_) return;
  loading_ = true;
  Loader::LoadAssetReference<ObjectTemplate>(TEMPLATE,
                                             {Owner::Forever(),
                                              [](const ObjectTemplate& found) {
                                                // Cleared on success and on failure alike. If it
                                                // stayed set, later calls to Show would return early
                                                // and no panel could load again.
                                                loading_ = false;
                                                // Left again while it loaded.
                                                if (!wanted_ || _instance) return;
                                                const Node made = found.Instantiate();
                                                // The panel component sits on a canvas below the
                                                // root, so it has to be searched for.
                                                const auto panels = made.GetAllInChildren<SkinColorPanel>();
                                                if (panels.empty()) {
                                                  Log::Error("Could not Instantiate SkinColorPanel");
                                                  Destroy(made);
                                                  return;
                                                }
                                                panels.front()->AnimateUp();
                                              }},
                                             {Owner::Forever(), [] {
                                                loading_ = false;
                                                Log::Error("Could not load SkinColorPanel from Addressables");
                                              }});
}

// During a load there is no instance to move, so clearing the wish is enough: the load's callback
// then creates nothing.
void SkinColorPanel::Hide() {
  wanted_ = false;
  if (_instance) _instance->AnimateDown();
}

void SkinColorPanel::OnWake() {
  if (_instance && _instance != this) {
    // A second panel removes its whole tree, not just its canvas, and leaves the first one in
    // charge.
    Destroy(Top(Object()));
    return;
  }
  _instance = this;
}

void SkinColorPanel::OnDestroy() {
  // The check keeps a removed duplicate from clearing the pointer to the panel that stays.
  if (_instance == this) _instance = nullptr;
}

void SkinColorPanel::LoadColors() {
  if (!_skinColors) return;
  const int saved = _playerConfig.GetSkinColorIndex();
  for (int i = 0; i < static_cast<int>(_skinColors->Colors.size()); ++i) {
    const Ref<SkinColorItem> item = Instantiate(_skinColorItemTemplate, _skinColorsContent).Get<SkinColorItem>();
    if (!item) continue;
    // The index is the colour's place in the list, not the item's place in _items, so it stays
    // right even if a swatch before it was skipped.
    item->SetColor(_skinColors->Colors[i]).SetIndex(i).SetSelected(i == saved).SetOnSelectColorEvent([this](int index) {
      OnSelectColor(index);
    });
    _items.push_back(item);
  }
  // Needs the filled _items, since the row is sized by their count.
  FitBetweenControls();
  Engine::Layout::Rebuild(_skinColorsContent);
}

void SkinColorPanel::OnSelectColor(int index) {
  _playerConfig.SetSkinColorIndex(index);
  for (const Ref<SkinColorItem>& item : _items) {
    if (item) item->SetSelected(item->GetIndex() == index);
  }
}

void SkinColorPanel::FitBetweenControls() {
  // One row between the stick and the jump button, as low as the dance and chat buttons let it be, so that the whole
  // figure stays in view above it: where the screen is too narrow for the row, the swatches shrink to fit.
  const Ref<GridLayout> grid = _skinColorsContent.Get<GridLayout>();
  const float room = Object().LocalRect().Size().x - 2 * _controlsWidth;
  const int count = static_cast<int>(_items.size());
  if (!grid || room <= 0 || count == 0) return;
  const float cell = grid->cellSize.x + grid->spacing.x;
  // On a screen 1920 wide the room is 1920 - 2 * 560 = 800. Eight swatches need 8 * 196 = 1568, so
  // the scale is (800 - 100) / 1568, about 0.45. A wide screen stops at 1, so swatches are not
  // enlarged.
  const float scale = std::min(1.0f, (room - 2 * STRIP_PADDING) / (count * cell));
  if (scale < 1) {
    grid->cellSize *= scale;
    grid->spacing *= scale;
    // The pictures in a swatch have fixed sizes, so smaller cells alone would make them overlap.
    for (const Ref<SkinColorItem>& item : _items) {
      if (item) item->Object().SetScale(scale);
    }
  }
  grid->columns = count;
  // The cell variable still holds the full size and needs the scale, while the grid's cell size
  // has already been shrunk. In the example above the bar becomes 800 wide and about 170 high.
  const Vec2 size{count * cell * scale + 2 * STRIP_PADDING, TAG_BAND + STRIP_PADDING + grid->cellSize.y};
  // Changes the size by its difference from the present one: going from 1600 to 800 wide takes 800
  // off.
  _animateObject.SetSizeDelta(_animateObject.SizeDelta() + size - _animateObject.LocalRect().Size());
  Engine::Layout::Rebuild(_animateObject);
}

void SkinColorPanel::AnimateUp() {
  goingDown_ = false;
  // A slide down that went on would destroy the panel at its end, so it is stopped before the way
  // up begins.
  slide_.Cancel();
  slide_ = Tween::MoveAnchoredY(_animateObject, _upPosY, _animationTime).From(_downPosY).Ease(_upTween);
}

void SkinColorPanel::AnimateDown() {
  // Leaving a zone and the zone's own end both call Hide; the second call must not start the slide
  // over.
  if (goingDown_) return;
  goingDown_ = true;
  slide_.Cancel();
  slide_ = Tween::MoveAnchoredY(_animateObject, _downPosY, _animationTime)
               .From(_upPosY)
               .Ease(_downTween)
               .OnComplete({this, [this] { Destroy(Top(Object())); }});
}

// ---- The clothes panel and the selector
// ------------------------------------------------------------------------------

void ClothesPanel::DeliverCallback() {
  if (_backButton) _backButton->onClick.Emit();
}

// Shows the name of item 0, where the index starts, without dressing the avatar or saving.
void ClothingSelector::OnStart() {
  if (_nameText && _clothes && _clothes->Count() > 0) _nameText->text = (*_clothes)[0].name;
}

// Wraps at the end: with 3 items, 2 goes to 0. An empty list gives 0.
void ClothingSelector::NextIndex() {
  const int count = _clothes ? _clothes->Count() : 0;
  _currentIndex = count == 0 || _currentIndex + 1 >= count ? 0 : _currentIndex + 1;
}

// Wraps at the start: with 3 items, 0 goes to 2. For an empty list the maximum turns -1 into 0.
void ClothingSelector::PreviousIndex() {
  const int count = _clothes ? _clothes->Count() : 0;
  _currentIndex = _currentIndex - 1 < 0 ? std::max(count - 1, 0) : _currentIndex - 1;
}

void ClothingSelector::Next() {
  NextIndex();
  SetClothes();
}

void ClothingSelector::Previous() {
  PreviousIndex();
  SetClothes();
}

void ClothingSelector::SetClothes() {
  // The index is 0 even for an empty list, so it may be used only after this check.
  if (!_clothes || _clothes->Count() == 0) return;
  if (_nameText) _nameText->text = (*_clothes)[_currentIndex].name;
  _playerConfig.SetClothingIndex(_bodyPart, _currentIndex, true);
}

// Must run before the first Show. The second key has to match the default of
// _skinColorItemTemplate, by which LoadColors makes its swatches.
void RegisterSkinColorPanel() {
  Templates::Register(SkinColorPanel::TEMPLATE, BuildPanel);
  Templates::Register("World/SkinColorItem", BuildSwatch);
}

}  // namespace Vantor::Kelvaro::Metaverse
