// "Metaverse_Clothes_Menu": the child's figure at the left in the outfit chosen, the owned outfits at the right, each
// on a figure of its own in a cell, and the wear button.
#include "world/store/Wardrobe.h"

#include "engine/animation/Animator3D.h"
#include "engine/core/Stage.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/ui/ScrollView.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Kit.h"
#include "world/hud/UISceneManager.h"
#include "world/look/AvatarRig.h"
#include "world/look/ShippedCatalogue.h"
#include "world/phone/Smartphone.h"
#include "world/session/MultiplayerSceneManager.h"
#include "world/store/OfferDialog.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

namespace Navigator = Marrek::Navigation::Navigator;

/// The layer of the wardrobe's studios, which no world camera films.
constexpr int WARDROBE_LAYER = 23;
// The cell's border, plate and picture and the panel's grid are all sized from this, so a change
// here moves them together.
constexpr Vec2 CELL{300, 410};
// PreviewFit subtracts this from the canvas width to find the room for the child's figure, so a
// wider panel also makes the figure smaller.
constexpr float PANEL_WIDTH = 1300;
constexpr float FADE_TIME = 0.2f;

// Does nothing when no HUD stands. Both managers lock in OnStart and unlock only once their scene
// has been unloaded, so a press cannot reach the HUD during the fade.
void LockHud(bool locked) {
  if (UISceneManager::Instance) UISceneManager::Instance->LockInteraction(locked);
}

/// A figure in a studio of its own; a still one films once, a moving one every frame.
Node StudioFigure(Node studio, const AvatarOptions& options, Ref<Camera>& camera, bool moves) {
  const Node figure = BuildDressableAvatar(studio, "Figure", options);
  // The animator is added only for a moving figure whose rig loads; without the rig the figure
  // simply stands still.
  if (const auto rig = moves ? Model::Load("Humanoid/Rig") : nullptr) {
    figure.Add<Animator3D>(rig, AnimatorGraph{.states = {{.name = "Idle", .clip = "idle"}}});
  }
  auto& light = studio.AddChild("Light").SetRotation({30, 200, 0}).Add<Light3D>();
  light.layerMask = 1u << WARDROBE_LAYER;
  light.intensity = 1.3f;
  // High and far enough that the tallest hat, the party hat, keeps its tip inside a cell.
  auto& film = studio.AddChild("Film").SetPosition({0, 3.0f, 12.0f}).SetRotation({3, 180, 0}).Add<Camera>();
  film.orthographic = false;
  film.fieldOfView = 30;
  // A clear background lets the plate behind the picture show round the figure.
  film.background = CLEAR;
  film.layerMask = 1u << WARDROBE_LAYER;
  film.drawsOnlyChanges = true;
  camera = film;
  // Has to come after the figure, the light and the camera are added: it moves the whole tree to
  // the layer that both masks above select. A node added to the studio later would need its layer
  // set as well, or the camera would not film it.
  studio.SetLayerOfTree(WARDROBE_LAYER);
  return figure;
}

// Counts the cells' studios built so far, across both scenes; BuildCell derives each studio's
// place from it.
int studios = 0;

/// Keeps the child's figure in the room that the panel leaves at the left, smaller on a narrow screen.
class PreviewFit : public Component {
 protected:
  // Works out the width left of the panel and fits the figure into it. On a canvas 1920 wide, room
  // is 1920 - 1300 - 100 = 520, so the scale is 520 / 720 = 0.72 and the centre lies at 520 / 2 +
  // 10 = 270. From a room of 720 on the scale stays 1, and from 1020 on the centre stays at 520.
  // Below 288 the scale stops at 0.4.
  void OnLateUpdate() override {
    if (!Object().Parent()) return;
    const float room = Object().Parent().LocalRect().Size().x - PANEL_WIDTH - 100;
    Object().SetScale(std::clamp(room / 720, 0.4f, 1.0f));
    Object().SetAnchoredPosition({std::min(520.0f, room / 2 + 10), -40});
  }
};

/// The world behind the shade is drawn once and shown as it stood until the scene closes: only the panel, its cells
/// and the child's figure are drawn while it is open.
Ref<Camera> HoldWorldBehind() {
  // The camera is handed back, not looked up again at the end, so that the one held is the one
  // released even if the main camera has changed meanwhile. With no main camera the result is
  // empty and the release does nothing.
  const Ref<Camera> world = Camera::Main();
  if (world) world->Hold();
  return world;
}

// Clears the caller's reference, so a second call does nothing. The managers rely on that: they
// release when closing starts and again in OnDestroy, which also covers a scene that goes without
// its back button.
void ReleaseWorldBehind(Ref<Camera>& world) {
  if (world) world->Release();
  world = {};
}

/// Films the child's figure at the size that its picture is shown at, no larger than 512 x 700: a film larger than its
/// place on the screen costs its pixels every frame and shows none of them.
class FilmAtShownSize : public Component {
 public:
  Ref<Camera> film;
  Ref<RawImage> picture;

 protected:
  // Compares sizes every frame but makes a new texture only when the size has changed. At one
  // pixel per unit and a scale of 0.5, the 640 x 876 picture is filmed at 320 x 438; at full scale
  // it is held to 512 x 700.
  void OnLateUpdate() override {
    if (!film || !picture) return;
    const Rect rect = Object().LocalRect();
    const Vec2 shown = glm::abs(LocalToScreen(Object(), rect.max) - LocalToScreen(Object(), rect.min));
    // The lower bound of 1 keeps a picture that has no size yet, or is scaled to nothing, from
    // asking for an empty texture.
    const glm::ivec2 size = glm::clamp(glm::ivec2(glm::ceil(shown)), glm::ivec2(1), glm::ivec2(512, 700));
    if (film->target && film->target->Size() == size) return;
    film->target = Texture::Blank(size.x, size.y);
    // The picture has to follow the film to the new texture, or it would go on showing the old
    // one, which is no longer drawn to.
    picture->texture = film->target;
  }
};

// Counterpart of the managers' OnStart, which sets alpha to 0 and interactable to false. Buttons
// answer only when the fade has ended, so an early press cannot close or choose in a half-shown
// scene.
void FadeIn(Ref<CanvasGroup> group, Component& owner) {
  if (!group) return;
  Tween::Alpha(Ref<Component>(group), 1, FADE_TIME).OnComplete({owner, [group] {
                                                                  if (group) group->interactable = true;
                                                                }});
}

/// Marks the outfit's cell alone and puts the outfit on the preview.
void MarkAndTryOn(const std::vector<Ref<MVClothingPreviewCell>>& cells, const Outfit& outfit,
                  PreviewPlayerClothingComponent* preview) {
  for (const Ref<MVClothingPreviewCell>& cell : cells) {
    if (cell) cell->SetSelected(cell->OutfitSO == outfit);
  }
  // A null outfit leaves the preview in what it has on.
  if (preview && outfit) preview->SetOutfit(*outfit);
}

/// The saved hair colour on a preview, which an outfit leaves be.
void PaintSavedHair(const PreviewPlayerClothingComponent& preview) {
  const Ref<CharacterBodyParts> parts = preview.Object().Get<CharacterBodyParts>();
  const HairColorSO* colour =
      CustomizationManager::Instance().HairListSO().ColorOrFirst(PlayerConfig().GetHairColorIndex());
  // Has is asked before GetBodyPart, and both the colour and the mesh may be null; in any of these
  // cases the hair keeps its present colour.
  if (parts && parts->Has(BodyPartType::HAIR) && colour && parts->GetBodyPart(BodyPartType::HAIR).Mesh) {
    colour->UseColor(*parts->GetBodyPart(BodyPartType::HAIR).Mesh);
  }
}

// Template behind MVClothingPreviewCell::Setup. It only builds and links the parts; the outfit,
// the skin, the texture and the selection come from Setup once the cell has been instantiated.
void BuildCell(Node root) {
  root.SetSize(CELL);
  auto& cell = root.Add<MVClothingPreviewCell>();
  cell._skinColors = ShippedCatalogue::Get().skins;
  Kit::Rounded(root, CELL - Vec2(12), Kit::LILAC, 44).SetName("Plate");
  const auto border = Kit::Rounded(root, CELL, Kit::VIOLET, 50).SetName("Border");
  // The border is the size of the cell and the plate is 12 smaller, so with the border moved
  // behind the plate a rim of 6 shows on each side. SetSelected switches this rim on and off.
  border.SetSiblingIndex(0);
  cell._borderImg = border;
  cell._rawTexture = root.AddChild("Figure").Place(Anchor::CENTER, {0, 0}, CELL - Vec2(30)).Add<RawImage>();
  // The studios share one layer, so only distance keeps a figure out of its neighbour's film: they
  // stand 40 apart, from 7000 to 7000 + 40 * 199 = 14960. The 201st cell built takes the first
  // place again, so no more than 200 cells may stand at once.
  const Node studio = root.AddChild("Studio").SetPosition({7000.0f + 40 * (studios++ % 200), 0, 0});
  const Node figure =
      StudioFigure(studio, {.sources = [](Node f) { f.Add<CharacterSkinColorComponent>(); }}, cell._camera, false);
  cell._charBodyParts = figure.Get<CharacterBodyParts>();
  cell._charSkinColors = figure.Get<CharacterSkinColorComponent>();
  root.Add<Button>().onClick.Connect(cell, &MVClothingPreviewCell::OnSelectButtonPressed);
}

/// What the wardrobe and the package preview share: the child's figure at the left, a panel of cells at the right.
struct Layout {
  Ref<CanvasGroup> group;
  Ref<Button> back;
  Node previewStage;
  Ref<PreviewPlayerClothingComponent> preview;
  Ref<Label> title;
  Node content;
  Node noItems;
  Node wear;
  Ref<Button> wearButton;
};

// Builds the shared parts and hands back references to them; it connects no button. Each scene's
// builder wires the parts it uses to its own manager and hides the others.
Layout BuildLayout(Node root, const std::string& title) {
  Layout made;
  // Over the phone that opens it.
  const Node canvas = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::DIALOG});
  made.group = canvas.Add<CanvasGroup>();
  Ui::Fill(canvas.AddChild("Shade").Stretch(), Color::Hex(0x2A1A4A, 0.55f))->blocksPointer = true;
  made.back = Kit::BackButton(canvas);

  // The child's figure at the left, in what is chosen.
  const Node stage = canvas.AddChild("Preview").Place(Anchor::LEFT, {520, -40}, {640, 900});
  made.previewStage = stage;
  stage.Add<PreviewFit>();
  Kit::Rounded(stage, {660, 920}, Kit::LILAC, 80);
  auto& picture = stage.AddChild("Figure").Place(Anchor::CENTER, {0, 0}, {640, 876}).Add<RawImage>();
  const Node studio = root.AddChild("PreviewStudio").SetPosition({6000, 0, 0});
  Ref<Camera> film;
  const Node figure = StudioFigure(
      studio,
      {.sources = [](Node f) { f.Add<PreviewPlayerSkinColorComponent>()._skinColors = ShippedCatalogue::Get().skins; }},
      film, true);
  // A first target, so that the picture has something to show before FilmAtShownSize has measured
  // it.
  film->target = Texture::Blank(512, 700);
  picture.texture = film->target;
  auto& sized = picture.Object().Add<FilmAtShownSize>();
  sized.film = film;
  sized.picture = picture;
  auto& preview = figure.Add<PreviewPlayerClothingComponent>();
  // The skin component was added by the sources callback while StudioFigure built the figure, so
  // it can be fetched here.
  preview._skinColorComponent = figure.Get<PreviewPlayerSkinColorComponent>();
  made.preview = preview;

  // The panel's centre lies 1300 / 2 + 60 = 710 from the right edge, which leaves a margin of 60.
  // PreviewFit's allowance of 100 is this margin plus a gap of 40, so the two have to change
  // together.
  const Node panel = Kit::Panel(canvas, {PANEL_WIDTH, 1340}, Kit::PAPER)
                         .SetName("Wardrobe")
                         .At(Anchor::RIGHT, {-PANEL_WIDTH / 2 - 60, -30});
  made.title = Kit::Title(panel, title, 96).At(Anchor::TOP, {0, 20});
  // Two rows need 2 * 410 + 18 + 2 * 10 = 858, which fits the list's height of 2 * 410 + 60 = 880.
  const Widget<ScrollView> list =
      Ui::ScrollGrid(panel, {.cellSize = CELL, .spacing = {18, 18}, .rows = 2, .padding = Insets::All(10)})
          .Place(Anchor::CENTER, {0, 40}, {PANEL_WIDTH - 80, 2 * CELL.y + 60});
  list.SetName("Outfits");
  made.content = list->content;
  made.noItems = Kit::Text(panel, "Você ainda não tem roupas.\nVisite a loja de roupas!", 72, Kit::SOFT_INK)
                     .Place(Anchor::CENTER, {0, 40}, {1100, 300});
  const auto wear = Kit::Button(panel, {.text = "Vestir", .icon = "check", .color = Kit::GREEN, .size = {460, 170}});
  wear.SetName("Wear").At(Anchor::BOTTOM, {0, 150});
  made.wear = wear;
  made.wearButton = wear;
  return made;
}

// The manager's fields are filled in after it has been added, so its OnWake touches only static
// state and leaves everything that reads these fields to OnStart.
void BuildWardrobe(Node root) {
  auto& manager = root.AddChild("MVClothesMenuSceneManager").Add<MVClothesMenuSceneManager>();
  manager._outfitListSO = ShippedOutfits::Get().list;
  const Layout layout = BuildLayout(root, "Meu armário");
  manager._canvasGroup = layout.group;
  layout.back->onClick.Connect(manager, &MVClothesMenuSceneManager::OnBackButtonPressed);
  manager._previewStage = layout.previewStage;
  manager._previewChar = layout.preview;
  manager._contentTransform = layout.content;
  manager._noItemsText = layout.noItems;
  layout.wearButton->onClick.Connect(manager, &MVClothesMenuSceneManager::OnWearButtonPressed);
  manager._wearButton = layout.wear;
}

/// The package preview: its outfits, tried on the child's figure; nothing here wears them.
void BuildOfferScene(Node root) {
  // The title is left blank here because OnStart takes it from the package. The empty-list text
  // and the wear button come with the shared layout and are switched off.
  auto& manager = root.AddChild("MVClothesOfferSceneManager").Add<MVClothesOfferSceneManager>();
  const Layout layout = BuildLayout(root, "");
  manager._canvasGroup = layout.group;
  layout.back->onClick.Connect(manager, &MVClothesOfferSceneManager::OnBackButtonPressed);
  manager._previewChar = layout.preview;
  manager._titleText = layout.title;
  manager._contentTransform = layout.content;
  layout.noItems.SetActive(false);
  layout.wear.SetActive(false);
}

}  // namespace

// ---- Cells ---------------------------------------------------------------------------------------------------------

Ref<MVClothingPreviewCell> MVClothingPreviewCell::Setup(Outfit outfit, const std::string& assetReference, Node parent,
                                                        bool isSelected, std::function<void(Outfit)> buttonAction) {
  // Null when the template is not registered or carries no cell component; callers leave such a
  // cell out of their list. The outfit has to be stored before SetupClothes, which reads it, and
  // the texture is made once the figure is dressed.
  if (!Templates::IsRegistered(assetReference)) return {};
  const Ref<MVClothingPreviewCell> cell = Instantiate(assetReference, parent).Get<MVClothingPreviewCell>();
  if (!cell) return {};
  cell->OutfitSO = std::move(outfit);
  cell->_buttonAction = std::move(buttonAction);
  cell->SetupClothes();
  cell->CreateTexture();
  cell->SetSelected(isSelected);
  return cell;
}

// Changes the mark only. Unmarking the other cells is up to MarkAndTryOn, which goes through the
// whole list.
void MVClothingPreviewCell::SetSelected(bool selected) {
  _isSelected = selected;
  if (_borderImg) _borderImg.SetActive(selected);
}

void MVClothingPreviewCell::OnSelectButtonPressed() {
  if (_buttonAction) _buttonAction(OutfitSO);
}

// Dresses the figure in the cell's outfit, but with the child's saved skin, hair and face, so the
// cell shows how it would look on her. Without an outfit or body parts the figure stays as built.
void MVClothingPreviewCell::SetupClothes() {
  if (!_charBodyParts || !OutfitSO) return;
  // The cell's own skin list comes first, then the shipped one; with neither, the skin is white.
  const auto& skins = _skinColors ? _skinColors : ShippedCatalogue::Get().skins;
  const Color skin = skins ? skins->ColorOrFirst(PlayerConfigSkinColor::GetColorIndex()) : WHITE;
  if (_charSkinColors) _charSkinColors->SetColor(skin);
  SkinColorHelper::SetBodyPartsSkinColor(*_charBodyParts, skin);
  ClothingHelper::SetClothes(*_charBodyParts, OutfitSO->Clothes);
  ClothingHelper::SetAppearanceFromConfig(_playerConfig, *_charBodyParts, BodyPartType::HAIR);
  ClothingHelper::SetAppearanceFromConfig(_playerConfig, *_charBodyParts, BodyPartType::FACE);
  // The hair colour goes on last, because it is painted on the mesh that the saved hair style has
  // just put in place.
  if (_charBodyParts->Has(BodyPartType::HAIR)) {
    const CharacterBodyPart& hair = _charBodyParts->GetBodyPart(BodyPartType::HAIR);
    const HairColorSO* colour =
        CustomizationManager::Instance().HairListSO().ColorOrFirst(_playerConfig.GetHairColorIndex());
    if (colour && hair.Mesh) colour->UseColor(*hair.Mesh);
  }
}

// Gives the cell a texture of its own, so that cells made from the same template do not film into
// one another's picture. The target is set before the picture is pointed at it; without a camera
// the picture is left alone.
void MVClothingPreviewCell::CreateTexture() {
  _texture = Texture::Blank(320, 437);
  if (!_texture || !_camera) return;
  _camera->Object().SetActive(true);
  _camera->target = _texture;
  if (_rawTexture) _rawTexture->texture = _texture;
}

// ---- The wardrobe --------------------------------------------------------------------------------------------------

void MVClothesMenuSceneManager::Show(std::function<void()> onWearAction) {
  // IsOpen also covers the time between LoadUI and OnWake, so a second press while the scene loads
  // neither loads it twice nor replaces the action of the first.
  if (IsOpen()) return;
  _onWearAction = std::move(onWearAction);
  loading_ = true;
  Navigator::LoadUI(ADDRESSABLE_PATH);
}

void MVClothesMenuSceneManager::OnWake() {
  // Cleared before the check for a duplicate, so that even an instance that removes itself does
  // not leave the wardrobe looking as if it were still loading.
  loading_ = false;
  if (_sceneInstance && _sceneInstance != this) {
    Destroy(Object());
    return;
  }
  _sceneInstance = this;
}

void MVClothesMenuSceneManager::OnDestroy() {
  // Only the registered instance clears the pointer; a duplicate being destroyed must not make the
  // open wardrobe look closed.
  if (_sceneInstance == this) _sceneInstance = nullptr;
  ReleaseWorldBehind(behind_);
}

void MVClothesMenuSceneManager::OnStart() {
  LockHud(true);
  behind_ = HoldWorldBehind();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = false;
  }
  // The preview starts in what the child wears now, while no cell is marked and nothing is
  // selected. The wear button therefore does nothing until a cell has been pressed.
  if (_previewChar) {
    _previewChar->LoadPlayerCurrentOutfit();
    PaintSavedHair(*_previewChar);
  }
  const std::vector<Outfit> owned = _outfitListSO ? _outfitListSO->GetOutfits(true) : std::vector<Outfit>{};
  for (const Outfit& outfit : owned) {
    const auto cell = MVClothingPreviewCell::Setup(outfit, _cellTemplateReference, _contentTransform, false,
                                                   [this](Outfit chosen) { OnOutfitSelectButtonPressed(chosen); });
    if (cell) cells_.push_back(cell);
  }
  // The text and the button follow the owned outfits, not the cells made: with none owned the text
  // shows and the button goes.
  if (_noItemsText) _noItemsText.SetActive(owned.empty());
  if (_wearButton) _wearButton.SetActive(!owned.empty());
  FadeIn(_canvasGroup, *this);
}

// The failed flag may stay set for many frames; closing_ lets it start the closing only once.
void MVClothesMenuSceneManager::OnUpdate() {
  // A lost world connection takes the wardrobe with it.
  if (MultiplayerSceneManager::connectionDidFailed && !closing_) OnBackButtonPressed();
}

void MVClothesMenuSceneManager::OnOutfitSelectButtonPressed(Outfit outfit) {
  _selectedOutfitSO = outfit;
  MarkAndTryOn(cells_, outfit, _previewChar.Get());
}

// Saves the outfit, plays the sound, starts the closing and then runs the caller's action. With a
// canvas group the action runs while the shade is still fading, before the scene is unloaded.
void MVClothesMenuSceneManager::OnWearButtonPressed() {
  if (!_selectedOutfitSO || closing_) return;
  WearOutfit(*_selectedOutfitSO, _playerConfig);
  Marrek::Sound::SoundManager::Instance().PlaySound("dressed", AudioClip("World/Store/dressed"));
  const std::function<void()> after = _onWearAction;
  OnBackButtonPressed();
  if (after) after();
}

// closing_ is set first and never reset, so a second press, or a lost connection during the fade,
// cannot unload twice.
void MVClothesMenuSceneManager::OnBackButtonPressed() {
  if (closing_) return;
  closing_ = true;
  // The world moves again under the fading shade.
  ReleaseWorldBehind(behind_);
  const auto unload = [] {
    // The callback belongs to no component of this scene, since the manager is gone by the time
    // the unloading ends; tied to the manager, it could leave the HUD locked.
    Navigator::UnloadSceneAndClear(ADDRESSABLE_PATH, {Owner::Forever(), [] { LockHud(false); }});
  };
  if (!_canvasGroup) {
    unload();
    return;
  }
  _canvasGroup->interactable = false;
  Tween::Alpha(Ref<Component>(_canvasGroup), 0, FADE_TIME).OnComplete({this, unload});
}

// ---- The package preview -------------------------------------------------------------------------------------------

void MVClothesOfferSceneManager::Show(const MVClothingPackageSO* package, std::function<void()> onSuccessAction) {
  // The package is kept as a bare pointer until OnStart reads it, so it has to outlive the
  // loading. A call while the scene is open or loading is dropped and leaves the first package in
  // place.
  if (_sceneInstance || loading_) return;
  _package = package;
  _onSuccessAction = std::move(onSuccessAction);
  loading_ = true;
  Navigator::LoadUI(ADDRESSABLE_PATH);
}

void MVClothesOfferSceneManager::OnWake() {
  loading_ = false;
  _sceneInstance = this;
}

void MVClothesOfferSceneManager::OnDestroy() {
  if (_sceneInstance == this) _sceneInstance = nullptr;
  ReleaseWorldBehind(behind_);
  // Forgotten with the scene, so that a later opening without Show falls back to the first shipped
  // package.
  _package = nullptr;
}

void MVClothesOfferSceneManager::OnStart() {
  LockHud(true);
  behind_ = HoldWorldBehind();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = false;
  }
  // Opened by itself, it shows the first package.
  const MVClothingPackageSO* package = _package;
  if (!package && !ShippedOutfits::Get().packages.empty()) package = ShippedOutfits::Get().packages.front().get();
  if (package) {
    if (_titleText) _titleText->text = package->Title;
    // The first outfit is selected before the cells are made, because each cell is marked by
    // comparing its outfit with the selection.
    if (!package->Outfits.empty()) _selectedOutfitSO = package->Outfits.front();
    for (const Outfit& outfit : package->Outfits) {
      const auto cell =
          MVClothingPreviewCell::Setup(outfit, _cellTemplateReference, _contentTransform, outfit == _selectedOutfitSO,
                                       [this](Outfit chosen) { OnOutfitSelectButtonPressed(chosen); });
      if (cell) cells_.push_back(cell);
    }
  }
  if (_previewChar) {
    _previewChar->SetupDefaultAppearance();
    PaintSavedHair(*_previewChar);
    // The outfit goes on after the default appearance, which would otherwise replace it.
    if (_selectedOutfitSO) _previewChar->SetOutfit(*_selectedOutfitSO);
  }
  FadeIn(_canvasGroup, *this);
}

void MVClothesOfferSceneManager::OnUpdate() {
  if (MultiplayerSceneManager::connectionDidFailed && !closing_) OnBackButtonPressed();
}

void MVClothesOfferSceneManager::OnOutfitSelectButtonPressed(Outfit outfit) {
  _selectedOutfitSO = outfit;
  MarkAndTryOn(cells_, outfit, _previewChar.Get());
}

// Wears the selection and leaves the scene open; with nothing selected it does nothing.
void MVClothesOfferSceneManager::EquipSelectedOutfit() {
  if (_selectedOutfitSO) WearOutfit(*_selectedOutfitSO, _playerConfig);
}

void MVClothesOfferSceneManager::OnBackButtonPressed() {
  if (closing_) return;
  closing_ = true;
  // The world moves again under the fading shade.
  ReleaseWorldBehind(behind_);
  // Besides unloading, this gives the offer dialog its buttons back if one still stands behind the
  // scene. The HUD waits for the unloading to end, the dialog does not.
  const auto unload = [] {
    Navigator::UnloadSceneAndClear(ADDRESSABLE_PATH, {Owner::Forever(), [] { LockHud(false); }});
    if (MVOfferDialog* offers = MVOfferDialog::Instance()) offers->LockInteraction(false);
  };
  if (!_canvasGroup) {
    unload();
    return;
  }
  _canvasGroup->interactable = false;
  Tween::Alpha(Ref<Component>(_canvasGroup), 0, FADE_TIME).OnComplete({this, unload});
}

// Has to run before the wardrobe is opened: the navigator finds the scenes by these paths, and
// Setup returns null for a template that is not registered. Opened from the phone, the wardrobe
// gets no wear action.
void RegisterWardrobe() {
  // The phone's clothes app opens it.
  SmartphoneUI::openWardrobe = [] { MVClothesMenuSceneManager::Show(); };
  Stage::Register(MVClothesMenuSceneManager::ADDRESSABLE_PATH, BuildWardrobe);
  Stage::Register(MVClothesOfferSceneManager::ADDRESSABLE_PATH, BuildOfferScene);
  Templates::Register(MVClothingPreviewCell::TEMPLATE, BuildCell);
}

}  // namespace Vantor::Kelvaro::Metaverse
