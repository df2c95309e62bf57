// The title and the choice of character, both at the lagoon under the waterfall.
#include "engine/animation/Idle.h"
#include "engine/render/Particles.h"
#include "framework/ui/kit/Kit.h"
#include "games/runner/slime/menu/CharacterSelectController.h"
#include "games/runner/slime/menu/CharacterSelected.h"
#include "games/runner/slime/menu/IntroAnimations.h"
#include "games/runner/slime/menu/TitleParts.h"
#include "games/runner/slime/scenes/SlimeScenes.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

using Marrek::ScrollView::HorizontalScrollViewSnapper;

constexpr char MUSIC[] = "Slime/Sounds/slime_menu";
constexpr float BUBBLE_SIZE = 700;

// Both scenes add their own parts to the canvas this answers, after the backdrop and its
// particles.
Node AddLagoon(Node root) {
  const Node canvas = Ui::Screen(root);
  Ui::Background(canvas, "Slime/Menu/Lagoon");
  Particles::OnCanvas(canvas.AddChild("Fall").Place(Anchor::CENTER, {0, 440}, {0, 0}),
                      {.sprites = {"Kit/Circle"},
                       .rate = 26,
                       .lifetime = 0.9f,
                       .area = {740, 0},
                       .direction = -90,
                       .spread = 0,
                       .speed = {300, 450},
                       .gravity = {0, -700},
                       .size = {12, 30},
                       .alphaOverLife = {0, 0.7f, 0.7f, 0},
                       .prewarm = true});
  // At three a second and a life of 5 to 8 seconds, about twenty bubbles drift at a time. Without
  // `prewarm` the lagoon would start empty and take several seconds to fill.
  Particles::OnCanvas(canvas.AddChild("Bubbles").Place(Anchor::BOTTOM, {0, 200}, {0, 0}),
                      {.sprites = {"Slime/Run/Bubble"},
                       .rate = 3,
                       .lifetime = {5, 8},
                       .area = {3400, 400},
                       .spread = 30,
                       .speed = {80, 170},
                       .size = {40, 110},
                       .alphaOverLife = {0, 1, 1, 1, 0},
                       .prewarm = true});
  return canvas;
}

/// Makes `node` a wobbling bubble with room for a character in it.
Character& AddBubble(Node node) {
  auto& character = node.Add<Character>();
  // The wobble acts on this inner node, which leaves the scale of `node` free for others: the
  // carousel sizes its cells, and the intro sizes its hero.
  const Node body = node.AddChild("Bubble").Place(Anchor::CENTER, {0, 0}, Vec2(BUBBLE_SIZE));
  Idle::Add(body, {.bob = 14, .sway = 2, .pulse = 0.02f, .period = 2.2f});
  character.bubble = Ui::Picture(body, "Slime/Characters/Skin");
  Ui::Picture(body, "Slime/Characters/Light");
  // The order of the pictures puts the character inside the bubble, after the skin and the light
  // but before the gloss. It has no picture of its own until character data is applied.
  character.image = Ui::Picture(body, "", {430, 540}).At(Anchor::CENTER, {0, 14});
  Ui::Picture(body, "Slime/Characters/Gloss");
  character.padlock = Ui::Picture(body, "Slime/Menu/Padlock").At(Anchor::CENTER, {220, -220}).SetActive(false);
  return character;
}

// The size is set on the cell itself because the carousel's row lays out its cells side by side.
// The confetti hangs on the cell too, not on the wobbling body, and stays hidden until there is
// something to celebrate.
void BuildCell(Node root) {
  root.SetSize(Vec2(BUBBLE_SIZE));
  AddBubble(root).celebration = Kit::Confetti(root).SetActive(false);
}

void BuildRandomCell(Node root) {
  BuildCell(root);
  // The surprise cell brings its own data, marked with `isRandom`, instead of taking an entry from
  // the collection.
  root.Get<Character>()->characterData = {
      .name = "Surpresa!", .picture = "Random", .isRandom = true, .SlimeColor = Color::Hex(0xFFC8F5)};
}

// Sets up an empty row. The cells come later, from the two templates that BuildCharacterSelect
// gives to the controller, which is why the snapper is told that a script fills it.
HorizontalScrollViewSnapper& AddCarousel(Node canvas) {
  constexpr float Y = 90;
  Ui::Picture(canvas, "Slime/Menu/LilyPad").At(Anchor::CENTER, {0, Y - 400});
  const Node view =
      canvas.AddChild("Carousel").Stretch({0, 0.5f}, {1, 0.5f}).SetSizeDelta({0, 860}).SetAnchoredPosition({0, Y});
  auto& scroll = view.Add<Engine::ScrollView>();
  // The negative spacing lets cells of 700 overlap by 30, so their centres lie 670 apart.
  scroll.content = Layout::Row(view, {.spacing = -30});
  // Sideways movement alone is left, with no momentum or bounds from the scroll view that could
  // work against the snapper as it brings a cell to rest.
  scroll.vertical = scroll.bounded = scroll.inertia = false;

  auto& snapper = view.Add<HorizontalScrollViewSnapper>();
  snapper.fillScrollByScript = true;
  snapper.containerTransform = scroll.content;
  snapper.evenPosition = HorizontalScrollViewSnapper::EvenPosition::FIRST;
  snapper.oddPosition = HorizontalScrollViewSnapper::OddPosition::FIRST;
  snapper.threshold = 0.85f;
  snapper.enableCustomProperties = snapper.enableSnapSound = true;
  // The chosen bubble is drawn 770 across and its neighbours 434. The view's height of 860 leaves
  // some room for the overshoot of `OutBack`.
  snapper.customProperties = {
      .transitionTime = 0.25f, .UnselectedScale = 0.62f, .SelectedScale = 1.1f, .Easing = Ease::OutBack};
  snapper.snapAudioClip = AudioClip("Slime/Sounds/slime_pop");

  Kit::Button(canvas, {.icon = "left", .color = Kit::SKY})
      .At(Anchor::BOTTOM, {-640, 440})
      ->onClick.Connect(snapper, &HorizontalScrollViewSnapper::MoveLeft);
  Kit::Button(canvas, {.icon = "right", .color = Kit::SKY})
      .At(Anchor::BOTTOM, {640, 440})
      ->onClick.Connect(snapper, &HorizontalScrollViewSnapper::MoveRight);
  return snapper;
}

void AddTurboModal(Node root, CharacterSelectController& select) {
  // The dialog hangs on the root beside the main canvas, so it can be shown and hidden as a whole
  // without touching the screen behind it.
  select.turboCanvas = root.AddChild("TurboCanvas");
  const Node panel = Kit::DialogPanel(select.turboCanvas, {.title = "Modo Turbo", .size = {1400, 1120}});
  const Node prize = panel.AddChild("Prize").Place(Anchor::TOP, {0, -350}, {0, 0});
  auto& spin = Ui::Picture(prize, "Kit/Rays", Vec2(600)).Add<Animations>();
  spin.Object().Get<Image>()->color = Kit::YELLOW;
  spin.animateCurrentGO = true;
  spin.time = 14;
  // The middle coin is larger and comes last, so that it lies over the two beside it.
  for (const float x : {-170, 170, 0}) {
    Idle::Add(Ui::Picture(prize, "Kit/Coin", Vec2(x == 0 ? 300 : 220)).At(Anchor::CENTER, {x, 0}),
              {.bob = 10, .period = 1.6f});
  }
  Kit::Title(prize, "x3", 200, Kit::RED).Place(Anchor::CENTER, {390, -20}, {320, 260}).SetAngle(-10);
  Kit::Text(panel, "Assista a um anúncio e ganhe o triplo de moedas nesta partida!", 70)
      .Place(Anchor::BOTTOM, {0, 440}, {1200, 200});
  Kit::Button(panel, {.text = "Assistir", .icon = "advert", .color = Kit::GREEN, .size = {760, 220}})
      .SetName("WatchAdButton")
      .At(Anchor::BOTTOM, {0, 190})
      ->onClick.Connect(select, &CharacterSelectController::OnClickTurboWatchAdButton);
  const Widget<Button> close = Kit::CloseButton(panel);
  close->onClick.Connect(select, &CharacterSelectController::OnClickTurboCloseButton);

  // The canvas is hidden before its controller is added, and the controller's fields are filled in
  // while it is still out of sight.
  select.TurboModalController = select.turboCanvas.SetActive(false).Add<TurboModalController>();
  select.TurboModalController->wrapper = panel;
  // This image is looked up by name among what DialogPanel has put on the canvas, so the panel
  // must exist first and its backdrop must keep that name.
  select.TurboModalController->backgroundImage = select.turboCanvas.Find("Backdrop").Get<Image>();
  select.TurboModalController->closeImage = close;
}

void AddActions(Node canvas, CharacterSelectController& select) {
  // Both buttons made with this stand on the same spot and start hidden; showing the two together
  // would lay one over the other.
  const auto action = [&](const char* name, const Kit::ButtonOptions& options) {
    return Kit::Button(canvas, options).SetName(name).At(Anchor::BOTTOM, {0, 180}).SetActive(false);
  };
  select.startButton =
      action("StartButton", {.text = "Jogar", .icon = "play", .color = Kit::GREEN, .size = {700, 240}});
  select.startButton->onClick.Connect(select, &CharacterSelectController::OnClickStartButton);
  select.buyButton = action("BuyButton", {.text = "0", .icon = "Kit/Coin", .color = Kit::ORANGE, .size = {700, 240}});
  // The price label is found by its name inside the button, which was given a text of "0" and so
  // has one to find.
  select.buyValueText = select.buyButton->Object().Find("Text").Get<Label>();

  const Widget<Button> turbo =
      Kit::Button(canvas, {.text = "Turbo", .icon = "advert", .color = Kit::PINK, .size = {500, 180}})
          .SetName("TurboButton")
          .At(Anchor::BOTTOM_RIGHT, {-330, 160});
  // The tag is a child of the button, whose layout would otherwise make room for it between the
  // icon and the text.
  Layout::Ignore(Kit::Tag(turbo, {.text = "x3", .icon = "Kit/Coin", .color = Kit::ORANGE})
                     .At(Anchor::TOP_RIGHT, {-70, 6})
                     .SetAngle(-8));
  turbo->onClick.Connect(select, &CharacterSelectController::OnClickTurboButton);
  select.turboButton = turbo;
}

}  // namespace

// The splat and the character start at scale 0 and the logo fully transparent. All three stay
// unseen until IntroAnimations, which holds references to them, brings them in.
void BuildIntro(Node root) {
  const Node canvas = AddLagoon(root);
  auto& intro = canvas.Add<IntroAnimations>();
  intro.characterSelectBGM = AudioClip(MUSIC);
  intro.slime = canvas.AddChild("Slime").Place(Anchor::CENTER, {0, -165}, {0, 0}).SetScale(0);
  Idle::Add(Ui::Picture(intro.slime, "Slime/Menu/Splat"), {.sway = 3, .pulse = 0.02f, .period = 1.4f});

  intro.character = canvas.AddChild("Character").SetScale(0);
  // The hero's own scale of 0.7 sits one node further in. The intro can take the outer node from 0
  // to 1 and still end with a bubble of 490 instead of 700.
  Character& hero = AddBubble(intro.character.AddChild("Hero").SetScale(0.7f));
  // The title shows the first character of the collection, so there has to be at least one. The
  // colour set next applies to this bubble on the title.
  hero.characterData = CharacterDataCollection::Load().CharactersData.at(0);
  hero.characterData.SlimeColor = Color::Hex(0xFFE680);
  hero.SetSprite();
  intro.gameLogo = Ui::Picture(canvas, "Slime/Menu/Logo").At(Anchor::TOP, {0, -230});
  intro.gameLogo.Get<Image>()->color.a = 0;
}

void BuildCharacterSelect(Node root) {
  root.AddChild("CharacterSelected").Add<CharacterSelected>();
  const Node canvas = AddLagoon(root);
  auto& select = canvas.Add<CharacterSelectController>();
  select.CharacterDataCollection = CharacterDataCollection::Load();
  // The controller gets templates, not finished cells, and can make as many as there are
  // characters.
  select.characterTemplate = {"Character", BuildCell};
  select.randomCharacterTemplate = {"RandomCharacter", BuildRandomCell};
  select.characterSelectBGM = AudioClip(MUSIC);
  select.scrollSnapper = AddCarousel(canvas);
  // Sets the whole list, so the controller is the one listener when the scene starts.
  select.scrollSnapper->snapListeners = {select};

  // The blank text gives the plate a label, which is found by name below and filled with the
  // character's name later.
  const Node plate = Kit::Plate(canvas, {.text = " ", .color = Kit::VIOLET, .size = {900, 180}})
                         .SetName("Name")
                         .At(Anchor::TOP, {0, -135});
  select.charNameText = plate.Find("Text").Get<Label>();
  select.coinsText = Kit::CoinCounter(canvas).At(Anchor::TOP_RIGHT, {-270, -130});
  Kit::BackButton(canvas)->onClick.Connect(select, &CharacterSelectController::OnClickBackButton);
  AddActions(canvas, select);
  AddTurboModal(root, select);
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
