/*
 * Builds the child's phone as a closed tree of nodes and drives it while it is open. The display's
 * button activates the tree, and SmartphoneUI::OnEnable then refreshes the head, the name and the
 * bag. A tap on the bag, the quests or the settings goes through Open, which swaps the page and
 * has ShowContent slide the panel in; HideContent slides it back. The settings controls take the
 * live engine values in OnStart and write them on a tap or a drag. Quality and shadow distance
 * also go into the variable kept, from which WorldRenderSettings::Apply restores them for the next
 * scene.
 */
#include "world/phone/Smartphone.h"

#include <fmt/format.h>
#include <optional>
#include <ranges>

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/runtime/Device.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LookArea.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/customize/MetaverseCustomization.h"
#include "world/hud/UISceneManager.h"
#include "world/look/PlayerConfig.h"
#include "world/quests/QuestScreens.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::Sound::SoundManager;

// Looked up at each use rather than held, so a scene without a look area just gives an empty
// reference, which the callers test.
Ref<LookArea> SceneLookArea() { return Stage::FindFirst<LookArea>(); }

}  // namespace

// ---- Switches ------------------------------------------------------------------------------------------------------

void Toggle::SetIsOn(bool on, bool notify) {
  // Set before the tweens and the signal: both tweens pick their target from _isOn, and a listener
  // that asks IsOn() must get the new value.
  _isOn = on;
  MoveHandle();
  SetBackgroundColor();
  // Sent at once, not when the knob arrives: the two tweens still have _time to run.
  if (notify) onToggle.Emit();
}

// One number from 0 to 1 serves as pivot and anchor alike, so the knob stays inside the track
// whatever the widths. At 0 its left edge lies on the track's left edge, at 1 right lies on right,
// at 0.5 it is centred. The pivot also remembers where the knob is, so a switch flipped in
// mid-slide goes on from there.
void Toggle::MoveHandle() {
  if (!_handle) return;
  const Node handle = _handle;
  Tween::Value(Object(), handle.Pivot().x, _isOn ? 1.0f : 0.0f, _time, [handle](float value) {
    handle.SetPivot({value, 0.5f});
    handle.SetAnchors({value, 0.5f}, {value, 0.5f});
    handle.SetAnchoredPosition({0, 0});
  });
}

// Starts from the colour now showing, not from the opposite state's colour, so a quick second tap
// does not make it jump.
void Toggle::SetBackgroundColor() {
  if (!_background) return;
  const Ref<Image> background = _background;
  Tween::Value(Object(), background->color, _isOn ? _colorOn : _colorOff, _time, [background](Color color) {
    if (background) background->color = color;
  });
}

// Shows one group and hides the other, even when the state is unchanged. It does not touch the
// other buttons of the choice: ResolutionUI::SetResolution sees to that.
void ToggleButton::SetIsOn(bool on) {
  _isOn = on;
  for (const Node& shown : _onGroup) shown.SetActive(on);
  for (const Node& shown : _offGroup) shown.SetActive(!on);
}

// ---- Options -------------------------------------------------------------------------------------------------------

namespace {
// The two values that outlive a scene. Post-processing is left out on purpose of Apply, so a new
// kept setting needs a field here and a line in both Apply and Keep.
struct KeptRender {
  Draw3D::Quality quality;
  float shadowDistance;
};
// Empty until the first Apply or Keep of the run; that emptiness is how Apply knows to start from
// High.
std::optional<KeptRender> kept;
}  // namespace

// The first call sets High and keeps it together with the shadow distance found at that moment.
// Later calls put the kept pair back over whatever the engine holds.
void WorldRenderSettings::Apply() {
  if (!kept) {
    Draw3D::SetQuality(Draw3D::Quality::High);
    Keep();
    return;
  }
  // The post-processing switch is the scene's own and comes back with it.
  Draw3D::SetQuality(kept->quality);
  // After SetQuality, so that the kept distance is the one that stands even if the level brings
  // its own.
  Draw3D::shadowDistance = kept->shadowDistance;
}

// Takes both live values, whichever of them changed, so it must be called after the engine has
// been set, not before.
void WorldRenderSettings::Keep() { kept = KeptRender{Draw3D::quality, Draw3D::shadowDistance}; }

// Sets the switch without notifying, here and in ShadowsUI: showing the present state must not
// count as the child changing it.
void BrightnessUI::OnStart() {
  if (!_toggle) return;
  _toggle->SetIsOn(Draw3D::postProcessing, false);
}

// No Keep() here, unlike the other two render settings, since KeptRender does not hold this
// switch.
void BrightnessUI::OnToggle() {
  if (_toggle) Draw3D::postProcessing = _toggle->IsOn();
}

void ShadowsUI::OnStart() {
  if (!_toggle) return;
  // Compared exactly, which works because OnToggle writes this very constant. Any other distance,
  // say 60, shows as off.
  _toggle->SetIsOn(Draw3D::shadowDistance == ON_DISTANCE, false);
}

void ShadowsUI::OnToggle() {
  if (!_toggle) return;
  Draw3D::shadowDistance = _toggle->IsOn() ? ON_DISTANCE : 0;
  WorldRenderSettings::Keep();
}

// Lights only the current level's button and relies on BuildSettings having put the others off. A
// level with no button lights none.
void ResolutionUI::OnStart() {
  const size_t current = size_t(Draw3D::quality);
  if (current < _buttons.size() && _buttons[current]) _buttons[current]->SetIsOn(true);
}

// The index is both the button's place and the engine's level, so _buttons must stay in the order
// of Draw3D::Quality. With three buttons, 0 to 2 are taken, and -1 or 3 changes nothing.
void ResolutionUI::SetResolution(int index) {
  if (index < 0 || index >= int(_buttons.size())) return;
  // All go off first, so exactly one look is on afterwards without having to remember which was
  // lit before.
  for (const Ref<ToggleButton>& button : _buttons) {
    if (button) button->SetIsOn(false);
  }
  if (_buttons[index]) _buttons[index]->SetIsOn(true);
  Draw3D::SetQuality(Draw3D::Quality(index));
  WorldRenderSettings::Keep();
}

std::string SensitivityUI::Format(float value) {
  std::string text = fmt::format("{:.2f}", value);
  std::ranges::replace(text, '.', ',');
  return text;
}

// The slider follows the camera's present multiplier silently, or opening the settings would send
// a change back. Without a look area it stays where BuildSettings put it.
void SensitivityUI::OnStart() {
  if (const Ref<LookArea> look = SceneLookArea(); look && _slider) _slider->SetValueSilently(look->multiplier);
  Refresh();
}

void SensitivityUI::OnChangeSensitivity(float sensitivity) {
  if (const Ref<LookArea> look = SceneLookArea()) look->multiplier = sensitivity;
  Refresh();
}

// Reads the multiplier back from the look area instead of trusting the slider, so the text tells
// what is in force; with no look area it reads "1,00".
void SensitivityUI::Refresh() {
  const Ref<LookArea> look = SceneLookArea();
  if (_sensitivityText) _sensitivityText->text = Format(look ? look->multiplier : 1);
}

// A device that has never stored the flag gets 1, hence on; a stored 0 or 2 both mean off.
bool Feedback::IsEnabled() { return Store::GetInt(FEEDBACK_KEY, 1) == 1; }

void Feedback::SetEnabled(bool enabled) { Store::SetInt(FEEDBACK_KEY, enabled ? 1 : 0); }

void ButtonFeedbackComponent::OnWake() { _button = Object().Get<Button>(); }

// Whether the device vibrates is asked once, here, so hasHaptics must be supplied before the
// button starts. On a device without it nothing is connected at all.
void ButtonFeedbackComponent::OnStart() {
  if (!_button || !hasHaptics || !hasHaptics()) return;
  _button->onClick.Connect(*this, [this] { PlayPattern(_androidPattern); });
}

// The flag is read at each play, so switching feedback off silences buttons that are already
// connected.
void ButtonFeedbackComponent::PlayPattern(HapticPatterns preset) {
  if (Feedback::IsEnabled() && play && preset != HapticPatterns::None) play(preset);
}

// ---- The phone -----------------------------------------------------------------------------------------------------

void SmartphoneUI::OnStart() {
  // The version and the wardrobe's presence are settled once, at start: openWardrobe must be set
  // by then for the clothes app to show.
  if (_plazaVersionText) _plazaVersionText->text = "v" + Device::AppVersion();
  if (_nameInput) _nameInput->onEndEdit.Connect(*this, &SmartphoneUI::OnChangeName);
  if (_clothesApp) _clothesApp.SetActive(static_cast<bool>(openWardrobe));
}

void SmartphoneUI::OnEnable() {
  // Before the avatar has come the phone opens without a head.
  if (_head && Player::Local && Player::Local->Body) {
    if (const Ref<CharacterBodyParts> parts = Player::Local->Body.GetInChildren<CharacterBodyParts>()) {
      _head->Set(*parts);
    } else {
      // An avatar that does not dress: the head as the saved look has it.
      _head->Film();
    }
  }
  // Silent, since this only shows the saved name and is no edit.
  if (_nameInput) _nameInput->SetTextSilently(PlayerConfig().Name());
  FillBag();
}

// The field is rewritten from the config in both cases, so a refused name gives way to the saved
// one and the field never goes on showing a name that was not kept.
void SmartphoneUI::OnChangeName(const std::string& name) {
  PlayerConfig config;
  if (MetaverseCustomization::IsValidName(name)) {
    // Saved before the avatar is told, because the call on the avatar passes no name along.
    config.SetName(name);
    if (Player::Local) Player::Local->SetName();
  }
  if (_nameInput) _nameInput->SetTextSilently(config.Name());
}

// Rebuilds the counts and the bag from the profile at every opening, so what was gathered since
// the last one appears.
void SmartphoneUI::FillBag() {
  Profile& profile = CurrentProfile();
  // Must come before the lines below, which dereference metaverseData without a test.
  profile.InitMetaverseData(false);
  const MetaverseData& world = *profile.metaverseData;
  int seals = 0;
  // Each list is one string with commas between its pieces. Empty pieces do not count: "a,b,,c"
  // gives 3 seals, and a trailing comma adds none. A piece listed twice counts twice.
  for (const auto& list : *world.uniqueCollectableLists) {
    for (const auto& piece : std::views::split(list.value, ',')) {
      if (!std::ranges::empty(piece)) ++seals;
    }
  }
  if (_sealsText) _sealsText->text = std::to_string(seals);
  int quests = 0;
  for (const auto& quest : *world.quests) quests += quest.value ? 1 : 0;
  if (_questsText) _questsText->text = std::to_string(quests);
  if (!_bagList) return;
  // Without this the cells of the last opening would stay and the new ones would pile up after
  // them.
  DestroyChildren(_bagList);
  int shown = 0;
  for (const MetaverseInventoryItem& item : *world.inventory) {
    // An item is skipped when no bagItem lookup is set, when the lookup does not know its key, or
    // when none is left of it.
    const std::optional<BagItem> known = bagItem ? bagItem(item.Key) : std::nullopt;
    if (!known || item.Count <= 0) continue;
    const Node cell = Kit::Card(_bagList, {200, 220}, Kit::LILAC).SetName(item.Key);
    Kit::Icon(cell, known->icon, 130).At(Anchor::CENTER, {0, 20});
    Kit::Text(cell, fmt::format("x{}", item.Count), 48).Place(Anchor::BOTTOM, {0, 36}, {180, 60});
    ++shown;
  }
  // Counts the cells made, not the items kept, so a bag that holds only unknown or used-up items
  // also says it is empty.
  if (shown == 0) {
    // On one line across the grid, rather than in a cell of it.
    Engine::Layout::Ignore(Kit::Text(_bagList, "Sua mochila está vazia.", 56, Kit::SOFT_INK)
                               .Place(Anchor::TOP, {0, -120}, {680, 100})
                               .SetName("Empty"));
  }
}

void SmartphoneUI::HideAllContent() {
  for (const Node& screen : {_bagContent, _questsContent, _settingsContent}) {
    if (screen) screen.SetActive(false);
  }
}

// Hiding all pages first leaves just one visible. When the panel is already out, ShowContent
// returns at once and the page changes in place, without a slide.
void SmartphoneUI::Open(Node screen) {
  HideAllContent();
  if (screen) screen.SetActive(true);
  ShowContent();
}

void SmartphoneUI::OnClickClothesApp() {
  if (!openWardrobe) return;
  // The wardrobe takes the whole screen: back from it, the child is in the world again, not in a phone behind it.
  CloseSmartphone();
  openWardrobe();
}

void SmartphoneUI::ShowContent() {
  // The flag also guards the resting place: a second call during the slide would otherwise record
  // a point halfway as the place to return to.
  if (_isShowingContent || !_content) return;
  _isShowingContent = true;
  // Where the panel waits, 2600 to the right as BuildSmartphone sets it; HideContent needs this
  // value to send it back.
  _contentInitPosX = _content.AnchoredPosition().x;
  slide_.Cancel();
  const Node content = _content;
  slide_ = Tween::Value(Object(), _contentInitPosX, 0.0f, _transitionTime, [content](float x) {
             content.SetAnchoredPosition({x, content.AnchoredPosition().y});
           }).Ease(Ease::OutCubic);
}

// Starts from where the panel is now, so Back pressed during the slide in turns it round without a
// jump. The flag falls only once the panel has arrived, and so ShowContent next measures from the
// true resting place.
void SmartphoneUI::HideContent() {
  if (!_isShowingContent || !_content) return;
  slide_.Cancel();
  const Node content = _content;
  slide_ = Tween::Value(Object(), content.AnchoredPosition().x, _contentInitPosX, _transitionTime,
                        [content](float x) {
                          content.SetAnchoredPosition({x, content.AnchoredPosition().y});
                        })
               .Ease(Ease::InCubic)
               .OnComplete({this, [this] { _isShowingContent = false; }});
}

void SmartphoneUI::CloseSmartphone() { Object().SetActive(false); }

void SmartphoneUI::ExitToSplashScreen() {
  // The name is the original's; it has always led home.
  Navigator::NavigateWithTransition(Scenes::HOME, Navigator::LOADING_SCENE,
                                    [] { SoundManager::Instance().KillAllSounds(); });
}

// ---- Building ------------------------------------------------------------------------------------------------------

namespace {

// The rig, the camera's mask and the final layer call must agree on this number, or the portrait
// comes out empty.
constexpr int PORTRAIT_LAYER = 22;
constexpr Vec2 PHONE{700, 1160};
constexpr Vec2 SCREEN{820, 1060};

/// The head that the phone's camera films, far under the world on a layer of its own.
Ref<CharacterHeadUI> BuildPortrait(Node root, Node frame) {
  // Hung from the scene's root, not from the phone, so closing the phone does not switch the
  // studio off.
  const Node studio = root.AddChild("PortraitStudio").SetPosition({0, -500, 0});
  auto& head = studio.Add<CharacterHeadUI>();
  BuildHeadRig(studio, head, PORTRAIT_LAYER);
  auto& lens = studio.AddChild("Camera").SetPosition({0, 3.3f, 6.2f}).SetRotation({2, 180, 0}).Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 28;
  lens.background = CLEAR;
  // One bit, for layer 22 alone: the portrait's camera leaves the rest of the world out of the
  // picture.
  lens.layerMask = 1u << PORTRAIT_LAYER;
  head._camera = lens;
  // After the rig and the camera have been added, so that the call reaches them both.
  studio.SetLayerOfTree(PORTRAIT_LAYER);
  auto& raw = frame.AddChild("Head").Stretch().Add<RawImage>();
  head._raw = raw;
  // A film from the start: a camera without one would draw on the screen.
  head.Film();
  return head;
}

// The cell holds the button and its title together. BuildSmartphone hides the clothes app through
// the button's parent, so the button must stay a direct child of the cell.
Widget<Button> AppButton(Node parent, const char* name, const char* icon, const char* title, Color color) {
  const Node cell = parent.AddChild(name).SetSize({280, 240});
  auto button = Kit::Button(cell, {.icon = icon, .color = color, .size = {170, 170}, .square = true});
  button.At(Anchor::TOP, {0, -85});
  Kit::Text(cell, title, 46, Kit::INK).Place(Anchor::BOTTOM, {0, 28}, {280, 56});
  return button;
}

Ref<Toggle> Switch(Node parent, const char* name, const char* title) {
  const Node row = parent.AddChild(name).SetSize({720, 150});
  Kit::Text(row, title, 60, Kit::INK, Align::Left).Place(Anchor::LEFT, {210, 0}, {420, 120});
  const Node track = row.AddChild("Switch").Place(Anchor::RIGHT, {-110, 0}, {200, 100});
  auto& toggle = track.Add<Toggle>();
  toggle._background = Kit::Pill(track, {200, 100}, Kit::GREY);
  toggle._colorOn = Kit::GREEN;
  toggle._colorOff = Kit::GREY;
  toggle._handle = Kit::Pill(track, {84, 84}, WHITE).SetName("Handle");
  // The resting place of an off switch, matching _isOn's initial false; MoveHandle reads its
  // starting point from this pivot.
  toggle._handle.SetPivot({0, 0.5f}).SetAnchors({0, 0.5f}, {0, 0.5f});
  // The button sits on the whole track, so a tap anywhere on the switch flips it, not just one on
  // the knob.
  track.Add<Button>().onClick.Connect(toggle, &Toggle::OnToggle);
  return &toggle;
}

Node BuildSettings(Node screen) {
  // Below the screen's title.
  const Node column = Engine::Layout::Column(screen, {.spacing = 0}).Place(Anchor::TOP, {0, -595}, {760, 790});
  auto brightness = Switch(column, "Brightness", "Brilho");
  auto& bright = column.Add<BrightnessUI>();
  bright._toggle = brightness;
  brightness->onToggle.Connect(bright, &BrightnessUI::OnToggle);
  auto shadows = Switch(column, "Shadows", "Sombras");
  auto& shade = column.Add<ShadowsUI>();
  shade._toggle = shadows;
  shadows->onToggle.Connect(shade, &ShadowsUI::OnToggle);

  const Node quality = column.AddChild("Quality").SetSize({720, 260});
  Kit::Text(quality, "Qualidade", 60, Kit::INK, Align::Left).Place(Anchor::TOP_LEFT, {210, -50}, {420, 100});
  auto& levels = quality.Add<ResolutionUI>();
  const char* names[] = {"Baixa", "Média", "Alta"};
  for (int level = 0; level < 3; ++level) {
    // Centres at -240, 0 and 240 for levels 0, 1 and 2; cells 220 wide leave 20 between them.
    const Node cell =
        quality.AddChild(fmt::format("Level{}", level)).Place(Anchor::BOTTOM, {(level - 1) * 240.0f, 80}, {220, 120});
    auto& choice = cell.Add<ToggleButton>();
    const Node on = Kit::Plate(cell, {.text = names[level], .color = Kit::VIOLET, .size = {220, 110}}).SetName("On");
    const Node off = Kit::Plate(cell, {.text = names[level], .color = Kit::PAPER, .size = {220, 110}}).SetName("Off");
    choice._onGroup = {on};
    choice._offGroup = {off};
    // Both plates are built visible, one on the other; this hides the lit one until
    // ResolutionUI::OnStart picks the current level.
    choice.SetIsOn(false);
    // The level is captured by value, as the loop's variable is gone by the time of a tap.
    cell.Add<Button>().onClick.Connect(levels, [&levels, level] { levels.SetResolution(level); });
    levels._buttons.push_back(choice);
  }

  const Node sensitivity = column.AddChild("Sensitivity").SetSize({720, 230});
  Kit::Text(sensitivity, "Sensibilidade", 60, Kit::INK, Align::Left).Place(Anchor::TOP_LEFT, {210, -50}, {420, 100});
  auto& drag = sensitivity.Add<SensitivityUI>();
  drag._sensitivityText =
      Kit::Text(sensitivity, "1,00", 60, Kit::VIOLET).Place(Anchor::TOP_RIGHT, {-110, -50}, {200, 100});
  const auto slider = Kit::Slider(sensitivity, 640, Kit::VIOLET).At(Anchor::BOTTOM, {0, 60});
  // The limits are set before the value, and the value before the listener is connected, so
  // building the slider does not touch the camera.
  slider->min = 0.25f;
  slider->max = 3;
  slider->SetValueSilently(1);
  slider->onChanged.Connect(drag, &SensitivityUI::OnChangeSensitivity);
  drag._slider = slider;
  return column;
}

}  // namespace

// Expects the display's UISceneManager to be under root already if it is to learn of the phone's
// button.
void BuildSmartphone(Node root, Node canvas) {
  // One step under the dialogs, and the backdrop with it, so a dialog opened over the phone stays
  // on top.
  const Node screen = Ui::Screen(root, "SmartphoneCanvas", {.sortingOrder = Kit::Order::DIALOG - 1});
  const Node phoneRoot = screen.AddChild("Smartphone").Stretch();
  auto& phone = phoneRoot.Add<SmartphoneUI>();
  Kit::Backdrop(phoneRoot, Kit::Order::DIALOG - 1);

  // The screens' panel waits off the right edge and slides in beside the phone.
  const Node area = phoneRoot.AddChild("ContentArea").Place(Anchor::CENTER, {SCREEN.x / 2 - 20, 0}, SCREEN);
  const Node content = Kit::Panel(area, SCREEN, Kit::PAPER).SetName("Content");
  content.SetAnchoredPosition({2600, 0});
  phone._content = content;
  Kit::Button(content, {.icon = "left", .color = Kit::VIOLET, .size = 140})
      .At(Anchor::TOP_LEFT, {100, -100})
      .SetName("BackButton")
      ->onClick.Connect(phone, &SmartphoneUI::HideContent);

  phone._bagContent = content.AddChild("Bag").Stretch();
  Kit::Title(phone._bagContent, "Mochila", 96).Place(Anchor::TOP, {60, -100}, {500, 140});
  const Node seals = Kit::Pill(phone._bagContent, {520, 140}, Kit::LILAC).At(Anchor::TOP, {0, -260});
  Kit::Icon(seals, "World/Hud/Seal", 130).At(Anchor::LEFT, {80, 0});
  Kit::Text(seals, "Selos", 56, Kit::INK).Place(Anchor::CENTER, {10, 0}, {220, 100});
  phone._sealsText = Kit::Text(seals, "0", 72, Kit::VIOLET).Place(Anchor::RIGHT, {-80, 0}, {140, 100});
  // Three cells and two gaps take 3 * 200 + 2 * 20 = 640 of the 700 in width.
  phone._bagList = Engine::Layout::Grid(phone._bagContent, {.cellSize = {200, 220}, .spacing = {20, 20}, .columns = 3})
                       .Place(Anchor::TOP, {0, -620}, {700, 580})
                       .SetName("Items");

  phone._questsContent = content.AddChild("Quests").Stretch();
  Kit::Title(phone._questsContent, "Missões", 96).Place(Anchor::TOP, {60, -100}, {500, 140});
  // The achievements, with a tick on each one unlocked.
  BuildAchievementList(phone._questsContent.AddChild("Achievements").Place(Anchor::TOP, {0, -560}, {760, 680}));

  phone._settingsContent = content.AddChild("Settings").Stretch();
  Kit::Title(phone._settingsContent, "Ajustes", 96).Place(Anchor::TOP, {60, -100}, {500, 140});
  BuildSettings(phone._settingsContent);
  for (const Node& each : {phone._bagContent, phone._questsContent, phone._settingsContent}) each.SetActive(false);

  // The phone itself, in front of its screens' panel.
  const Node body =
      Kit::Panel(phoneRoot, PHONE, Kit::VIOLET).SetName("Phone").At(Anchor::CENTER, {-PHONE.x / 2 - 40, 0});
  // The glass is 640 by 1050 and sits 10 above the middle, which leaves a strip of 65 below it for
  // the version text.
  const Node glass = Kit::Rounded(body, PHONE - Vec2(60, 110), Kit::PAPER, 60).At(Anchor::CENTER, {0, 10});
  glass.SetName("Glass");
  const Node frame = Kit::Pill(glass, {250, 250}, Kit::LILAC).At(Anchor::TOP, {0, -165}).SetName("Portrait");
  phone._head = BuildPortrait(root, frame);
  const auto field = Kit::Field(glass, {.placeholder = "Seu nome", .icon = "edit", .size = {520, 120}});
  field.At(Anchor::TOP, {0, -370});
  phone._nameInput = field;
  // Two columns fill the width exactly, 280 + 10 + 280 = 570, and two rows the height, 240 + 240 =
  // 480.
  const Node apps = Engine::Layout::Grid(glass, {.cellSize = {280, 240}, .spacing = {10, 0}, .columns = 2})
                        .Place(Anchor::TOP, {0, -670}, {570, 480})
                        .SetName("Apps");
  AppButton(apps, "Bag", "World/Hud/Bag", "Mochila", Kit::ORANGE)->onClick.Connect(phone, &SmartphoneUI::OnClickBag);
  AppButton(apps, "Quests", "World/Hud/Trophy", "Missões", Kit::GREEN)
      ->onClick.Connect(phone, &SmartphoneUI::OnClickQuests);
  AppButton(apps, "Settings", "settings", "Ajustes", Kit::SKY)->onClick.Connect(phone, &SmartphoneUI::OnClickSettings);
  const auto clothes = AppButton(apps, "Clothes", "World/Icons/Top", "Roupas", Kit::PINK);
  clothes->onClick.Connect(phone, &SmartphoneUI::OnClickClothesApp);
  // The whole cell, so that the title goes with the button when there is no wardrobe.
  phone._clothesApp = clothes->Object().Parent();
  Kit::Button(glass, {.text = "Início", .icon = "home", .color = Kit::RED, .size = {340, 120}})
      .At(Anchor::BOTTOM, {0, 58})
      .SetName("HomeButton")
      ->onClick.Connect(phone, &SmartphoneUI::ExitToSplashScreen);
  phone._plazaVersionText = Kit::Text(body, "", 36, WHITE).Place(Anchor::BOTTOM, {0, 26}, {300, 50});
  Kit::CloseButton(body).At(Anchor::TOP_RIGHT, {10, 10})->onClick.Connect(phone, &SmartphoneUI::CloseSmartphone);
  // Closed only after everything is wired; from then on each opening by the display's button runs
  // OnEnable.
  phoneRoot.SetActive(false);

  // The button on the display, at the top left.
  const auto button = Kit::Button(canvas, {.icon = "World/Hud/Phone", .color = Kit::VIOLET, .size = 200});
  button.At(Anchor::TOP_LEFT, {170, -150}).SetName("SmartphoneButton");
  button->onClick.Connect(phone, [phoneRoot] { phoneRoot.SetActive(true); });
  if (const Ref<UISceneManager> hud = root.GetInChildren<UISceneManager>()) hud->_smartphoneIcon = button;
}

}  // namespace Vantor::Kelvaro::Metaverse
