/*
 * Builds the gem choice in two forms: a modal screen, and an onboarding scene that adds a fade,
 * music and a presentation of the chosen gem. BuildScreen lays a Controls node over the cave,
 * fills it with the gem row, the description and the buttons, and ties GemSelector and
 * GemSelectionScene to each other. Clicks and drags go straight to the selector's methods. The
 * presentation is a sibling of Controls, so fading the controls leaves it and the cave visible.
 * Its clips find their nodes by name and report to GemSwitch through named events.
 */
#include <fmt/core.h>

#include "app/catalogue/Gems.h"
#include "avatar/gems/GemSelector.h"
#include "avatar/scenes/MakerScenes.h"
#include "avatar/view/SceneMusic.h"
#include "engine/animation/Idle.h"
#include "framework/ui/kit/Styled.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

constexpr float ACTIVE_SIZE = 500, PASSIVE_SIZE = 250, SPACING = 180;
/// Where the selected gem hovers, and where the amulet takes it.
const Vec2 GEM_SPOT{0, 290}, AMULET_SPOT{0, 90};
/// In the presentation: when the gem turns over, when it lies in the amulet, and when the screen moves on.
constexpr float TURN_AT = 0.75f, SET_AT = 1.4f, END_AT = 3.4f;

void BuildCave(Node screen) {
  Ui::Background(screen, "GemSelection/Cave")->blocksPointer = true;
  // The anchor is the screen's left or right edge and the offset points inward: side -1 gives x 0
  // and +275, side 1 gives x 1 and -275. The scale of -side mirrors the right-hand picture.
  for (const float side : {-1.0f, 1.0f}) {
    Ui::Picture(screen, "GemSelection/Crystals").At({0.5f + side / 2, 0}, {-side * 275, 290}).SetScale(Vec2(-side, 1));
  }
  Kit::Sparkles(screen, {2600, 1400});
}

/// A light that swells while its parameter is on.
Ref<Animator> AddShine(Node shine, const std::string& parameter) {
  // Both clips drive only the width. The On loop starts and ends at 1, so it repeats without a
  // jump, and the blends carry the width between 0 and 1 when the parameter flips.
  return shine.Add<Animator>(Animation{
      .clips = {{.name = "Off", .tracks = {{"", Channel::ScaleX, {{0, 0}}}}},
                {.name = "On", .loop = true, .tracks = {{"", Channel::ScaleX, {{0, 1}, {1.2f, 1.12f}, {2.4f, 1}}}}}},
      .transitions = {{.from = "Off", .to = "On", .when = {{parameter}}, .blend = 0.25f},
                      {.from = "On", .to = "Off", .when = {{parameter, Is::False}}, .blend = 0.15f}}});
}

GemSelector& BuildRow(Node controls) {
  const Widget<Image> beam = Ui::Picture(controls, "GemSelection/Beam").At(Anchor::CENTER, {0, 380});
  const auto light = Kit::FocusLight(controls, 1050).At(Anchor::CENTER, GEM_SPOT);
  Ui::Picture(controls, "GemSelection/Altar").At(Anchor::CENTER, {0, -70});
  const Widget<Image> pool = Ui::Panel(controls, "Kit/Glow").Place(Anchor::CENTER, {0, 0}, {640, 170});

  const Node view = controls.AddChild("Gems").Stretch({0, 0.5f}, {1, 0.5f});
  view.SetSizeDelta({0, 620}).SetAnchoredPosition(GEM_SPOT);
  auto& selector = view.Add<GemSelector>();
  selector.refFocusLight = light;
  selector.shinyTopColorChanger = beam.Add<ShinyColorChanger>();
  selector.shinyTopAnimator = AddShine(beam, "shinyActive");
  selector.shinyBottomColorChanger = pool.Add<ShinyColorChanger>();
  selector.shinyBottomAnimator = AddShine(pool, "shinyBottomActive");

  // The pitch between gem centres is 250 + 180 = 430. Half of it, 215, is the midpoint between two
  // neighbours, so ranges of that reach around each gem meet without overlapping.
  constexpr float BOX = PASSIVE_SIZE + SPACING;
  selector.activeGemSize = ACTIVE_SIZE;
  selector.pasiveGemSize = PASSIVE_SIZE;
  selector.gemLayoutSpacing = SPACING;
  selector.increaseReach = BOX;
  selector.activeReach = BOX / 2;
  const Node row = selector.gemContainerObject = view.AddChild("Row").Place(Anchor::CENTER, {0, 0}, {0, 0});
  const std::vector<GemEntity>& gems = GemInstatiator::Instance().gems;
  for (const GemEntity& gem : gems) {
    // Centres the row on 0: with five gems, ids 0 to 4 land at -860, -430, 0, 430 and 860. This
    // needs ids that run from 0 without gaps. The lists below are filled in catalogue order, so
    // ids must follow that order too if a position, a gem and its voice clip are to share one
    // index. An empty catalogue never gets as far as the unsigned size() - 1.
    const float x = (gem.id - (gems.size() - 1) / 2.0f) * BOX;
    const Node cell = row.AddChild(fmt::format("Gem{}", gem.id)).Place(Anchor::CENTER, {x, 0}, Vec2(PASSIVE_SIZE));
    const Widget<Image> picture = Ui::Picture(cell, "").Stretch();
    picture->sprite = gem.sprite();
    Idle::Add(picture, {.bob = 14, .sway = 3});
    // The id is copied, so a click does not depend on the catalogue entry. The captured selector
    // refers to the component itself, not to a local of this function.
    cell.Add<Button>().onClick.Connect(selector, [&selector, id = gem.id] { selector.SelectGemByClick(id); });
    selector.gemsList.push_back(cell.Add<Gem>());
    selector.gemAudioDescriptionClips.emplace_back("GemSelection/Voice/" + gem.spriteName);
  }

  // Drags move the same row that the selector holds as gemContainerObject. With bounds and inertia
  // off, the scroll view neither limits the row nor lets it coast after release.
  auto& drag = view.Add<ScrollView>();
  drag.content = row;
  drag.vertical = drag.bounded = drag.inertia = false;
  drag.onDragBegin.Connect(selector, &GemSelector::OnPointerDown);
  drag.onDragEnd.Connect(selector, &GemSelector::OnPointerUp);
  return selector;
}

// Returns the value label, still empty, for the caller to keep; icon and caption are fixed from
// here on.
Ref<Label> BuildFact(Node panel, float y, const std::string& icon, const std::string& caption) {
  Kit::Icon(panel, icon, 104).At(Anchor::LEFT, {110, y});
  Kit::Text(panel, caption, 54, Kit::SOFT_INK, Align::Left).Place(Anchor::LEFT, {295, y}, {220, 90});
  return Kit::Text(panel, "", 76, Kit::INK, Align::Left).Place(Anchor::LEFT, {740, y}, {660, 100});
}

void BuildDescription(Node controls, GemSelector& selector) {
  const Node panel = Kit::Panel(controls, {1300, 380}).At(Anchor::CENTER, {0, -340});
  selector.vnTagDotted =
      Kit::DottedTag(panel, "", SlimeUI::TagDottedColorEnum::cold_8).Place(Anchor::TOP, {0, 0}, {760, 180});
  selector.gemDescription = BuildFact(panel, 32, "GemSelection/Virtue", "Virtude");
  selector.gemAbility = BuildFact(panel, -88, "GemSelection/Power", "Poder");
  Kit::Button(panel, {.icon = "sound", .color = Kit::ORANGE, .size = 170})
      .At(Anchor::RIGHT, {-130, -16})
      ->onClick.Connect(selector, &GemSelector::PlayAudioDescription);

  // The two arrows differ only in icon, side and the selector method they call, which is passed as
  // a member pointer.
  const auto arrow = [&](const char* icon, float x, void (GemSelector::*move)()) {
    const Widget<Button> button = Kit::Button(controls, {.icon = icon}).At(Anchor::CENTER, {x, -330});
    button->onClick.Connect(selector, move);
    return button;
  };
  selector.previousButton = arrow("left", -810, &GemSelector::MoveLeft);
  selector.nextButton = arrow("right", 810, &GemSelector::MoveRight);

  const Widget<Button> confirm =
      Kit::Button(controls, {.text = "Escolher", .icon = "check", .color = Kit::GREEN, .size = 180})
          .At(Anchor::BOTTOM, {0, 130})
          .SetName("ChooseButton");
  confirm->onClick.Connect(selector, &GemSelector::SelectGems);
  Idle::Add(confirm, {.pulse = 0.03f, .period = 1.4f});
}

/// Answers the group of everything but the cave.
CanvasGroup& BuildScreen(Node root, int sortingOrder) {
  auto& scene = root.Add<GemSelectionScene>();
  const Node screen = Ui::Screen(root, "GemCanvas", {.sortingOrder = sortingOrder});
  // The scene's own group sits on the whole screen, cave included, unlike the group returned at
  // the end.
  scene.groups = {screen.Add<CanvasGroup>()};
  BuildCave(screen);

  const Node controls = screen.AddChild("Controls").Stretch();
  GemSelector& selector = BuildRow(controls);
  selector.selectedGemAudio = AudioClip("GemSelection/chosen");
  // Scene and selector refer to each other; BuildOnboardingGemSelection later reaches the selector
  // through the scene.
  selector.refGemSelection = scene;
  scene.gemSelector = selector;
  Kit::Title(controls, "Escolha a sua pedra mágica!", 110).Place(Anchor::TOP, {0, -120}, {1540, 160});
  BuildDescription(controls, selector);

  const Widget<Button> close = Kit::CloseButton(controls);
  close->onClick.Connect(scene, &GemSelectionScene::Close);
  scene.refCloseCanvas = close;
  return controls.Add<CanvasGroup>();
}

/// `spread` is how far from the amulet the two friends come up.
AnimationClip Presentation(const std::string& name, float spread) {
  // OutBack overshoots full size before it settles at 1, which gives the pop.
  const auto popIn = [](const char* path, float at) {
    return AnimationTrack{path, Channel::Scale, {{at, 0}, {at + 0.45f, 1, Ease::OutBack}}};
  };
  const auto jumpIn = [](const char* path, float x) {
    return AnimationTrack{
        path, Channel::AnchoredPosition, {{SET_AT, Vec2(x, -1300)}, {SET_AT + 0.5f, Vec2(x, -270), Ease::OutBack}}};
  };
  // The gem rises from 290 to 430 by 0.75, then drops to 90 at 1.4, where the lights, the rays,
  // the friends and PanelOn all start. The turn is two squashes: Side closes from 0.55 to 0.75,
  // then Top opens until 0.95, so only one face shows at a time. The track paths must match the
  // node names given in BuildPresentation.
  return {
      .name = name,
      .tracks = {popIn("Amulet", 0.2f),
                 popIn("Rays", SET_AT),
                 popIn("Cheer", SET_AT + 0.2f),
                 jumpIn("Quenlo", -spread),
                 jumpIn("Zia", spread),
                 {"Amulet/Lights", Channel::Active, {{0, 0}, {SET_AT, 1}}},
                 {"Gem", Channel::AnchoredY, {{0, GEM_SPOT.y}, {TURN_AT, 430}, {SET_AT, AMULET_SPOT.y, Ease::InBack}}},
                 {"Gem", Channel::Scale, {{0, 1}, {TURN_AT, 1.2f}, {SET_AT, 0.9f, Ease::InQuad}}},
                 {"Gem/Side", Channel::ScaleY, {{TURN_AT - 0.2f, 1}, {TURN_AT, 0, Ease::InSine}}},
                 {"Gem/Top", Channel::ScaleY, {{TURN_AT, 0}, {TURN_AT + 0.2f, 1, Ease::OutSine}}}},
      .events = {{SET_AT, "PanelOn"}, {END_AT, "End"}}};
}

// The panel starts inactive, and its starting poses repeat the first keys of the clips: amulet,
// rays and cheer at scale 0, the friends at y -1300, the gem at GEM_SPOT. Change one side and the
// other must follow, or nodes jump when a clip begins.
GemSwitch& BuildPresentation(Node screen) {
  const Node panel = screen.AddChild("Presentation").Stretch().SetActive(false);
  auto& show = panel.Add<GemSwitch>();
  show.panelTurnOnAudio = AudioClip("GemSelection/amulet");
  const auto spot = [&](const char* name, Vec2 position) {
    return panel.AddChild(name).Place(Anchor::CENTER, position, {0, 0});
  };
  show.spotLightAnimTarget = spot("SpotLightTarget", {0, 250});
  show.spotLight = spot("SpotLight", {0, 1500});
  Ui::Panel(show.spotLight, "GemSelection/Beam", {1500, 1100});
  Kit::Rays(spot("Rays", AMULET_SPOT).SetScale(0), 1700);

  const Node amulet = spot("Amulet", AMULET_SPOT).SetScale(0);
  Ui::Picture(amulet, "GemSelection/Amulet");
  Kit::Confetti(Ui::Picture(amulet, "GemSelection/Lights").SetActive(false));
  const Node gem = spot("Gem", GEM_SPOT);
  show.gemImage = Ui::Picture(gem, "", Vec2(ACTIVE_SIZE)).SetName("Side");
  show.gemImageTop = Ui::Picture(gem, "", Vec2(ACTIVE_SIZE)).SetName("Top");
  show.gemImageTop->Object().SetScale(Vec2(1, 0));
  for (const char* name : {"Quenlo", "Zia"}) {
    // The idle motion runs on the picture while the clip moves the parent spot, so the two do not
    // overwrite each other's position.
    Idle::Add(Ui::Picture(spot(name, {0, -1300}), std::string("GemSelection/") + name), {.bob = 20, .period = 0.7f});
  }
  Kit::Title(spot("Cheer", {0, -600}).SetScale(0), "Agora ela é sua!", 130);

  // The empty Waiting clip holds everything still until a trigger picks a layout. The two
  // presentations differ only in how far out the friends stand, 730 or 900.
  auto& animator = panel.Add<Animator>(Animation{
      .clips = {{.name = "Waiting"}, Presentation("Tablet", 730), Presentation("Phone", 900)},
      .transitions = {{.to = "Tablet", .trigger = "select"}, {.to = "Phone", .trigger = "selectSmartphone"}}});
  animator.OnEvent("PanelOn").Connect(show, &GemSwitch::PlayPanelTurnOnSound);
  animator.OnEvent("End").Connect(show, &GemSwitch::OnAnimationEnd);
  show.animator = animator;
  return show;
}

}  // namespace

// The modal form needs no fade or presentation, so the returned group is dropped and gemSwitch is
// not assigned.
void BuildGemSelection(Node root) { BuildScreen(root, Kit::Order::DIALOG); }

void BuildOnboardingGemSelection(Node scene) {
  const Node root = scene.AddChild("GemSelection");
  CanvasGroup& controls = BuildScreen(root, Kit::Order::SCREEN);
  root.Add<FadeObjectsTrigger>().groups = {controls};
  // BuildScreen must have run by now, since it adds the scene component and sets its gemSelector.
  // The parent of Controls is the canvas screen, which makes the presentation a later sibling of
  // the controls.
  root.Get<GemSelectionScene>()->gemSelector->gemSwitch = BuildPresentation(controls.Object().Parent());
  root.Add<SceneMusic>("GemSelection/theme");
}

}  // namespace Vantor::Kelvaro::Avatar
