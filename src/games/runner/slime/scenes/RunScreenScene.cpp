// What lies over the waterfall. The display keeps to the banks, so that the water stays clear on a tablet too.
#include "engine/animation/Idle.h"
#include "framework/ui/kit/Kit.h"
#include "games/runner/slime/powerups/PowerUpShop.h"
#include "games/runner/slime/scenes/SlimeScenes.h"
#include "games/runner/slime/screen/CanvasManager.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

using Operation = void (CanvasManager::*)();

// Each canvas is also listed in screen.canvases with its order, and AttachToGame goes through that
// list to give each one the run's camera, render mode and order. A canvas created without an entry
// there would miss that step. The entry keeps the default render mode, Overlay.
Node AddCanvas(CanvasManager& screen, std::string name, int order) {
  const Widget<Canvas> canvas = Ui::Screen(screen.Object(), std::move(name), {.sortingOrder = order});
  screen.canvases.push_back({canvas, order});
  return canvas;
}

/// A whole half of the screen steers; the arrow only shows which way.
void AddSteering(CanvasManager& screen, Node hud, bool left, Operation onDown, Operation onUp) {
  // The left half runs from 0 to 0.5 of the width and the right one from 0.5 to 1, both over the
  // full height, so a touch anywhere falls to one of them.
  const float from = left ? 0 : 0.5f;
  const Node half = hud.AddChild(left ? "LeftButton" : "RightButton").Stretch({from, 0}, {from + 0.5f, 1});
  const Node arrow = Kit::Plate(half, {.icon = left ? "left" : "right", .color = Kit::ORANGE, .size = 300})
                         .At(left ? Anchor::BOTTOM_LEFT : Anchor::BOTTOM_RIGHT, {left ? 190 : -190, 210});
  auto& button = half.Add<Button>();
  // A pressed scale of 1 leaves the touch area at its full size. The arrow shrinks to 0.86
  // instead, in the handler below.
  button.pressedScale = 1;
  // The same handler serves both edges of a press: pressing calls onDown and letting go calls
  // onUp, so the run knows how long the side is held.
  button.onPressedChanged.Connect(screen, [&screen, arrow, onDown, onUp](bool pressed) {
    (screen.*(pressed ? onDown : onUp))();
    Tween::Scale(arrow, pressed ? 0.86f : 1, 0.1f);
  });
  screen.hud.Add(half);
}

// Builds one power-up button and returns it paired with its price, for the shop to keep. The
// anchor's x picks the side: 0 moves the button 190 inwards from the left edge, and other values
// move it 190 inwards from the right.
PowerUpItem AddShopButton(CanvasManager& screen, Node hud, const std::string& picture, Color color, Vec2 anchor,
                          int price, float coolDown) {
  const Node node = Kit::Button(hud, {.color = color, .size = 240})
                        .SetName(picture + "Button")
                        .At(anchor, {anchor.x == 0 ? 190 : -190, -20});
  auto& button = node.Add<PowerUpButton>();
  Layout::Ignore(Ui::Picture(node, "Kit/Ring", Vec2(268)).At(Anchor::CENTER, {0, 4}));
  Layout::Ignore(Ui::Picture(node, "Slime/Run/" + picture, Vec2(170)).At(Anchor::CENTER, {0, 24}));
  button.CoolDownTime = coolDown;
  // The indicator is created after the picture, and its dark, partly transparent disc is meant to
  // cover it while the power-up cools down. The button keeps the reference, so it can change the
  // fill.
  button.CoolDownIndicator = Ui::Picture(node, "Kit/Circle", Vec2(224)).At(Anchor::CENTER, {0, 10});
  button.CoolDownIndicator->color = Kit::INK.WithAlpha(0.8f);
  button.CoolDownIndicator->fillFrom = FillFrom::Anticlockwise;
  Layout::Ignore(button.CoolDownIndicator->Object());
  screen.AddReference(button.CoolDownIndicator);

  const Kit::Labelled tag = Kit::PriceTag(node, "", 84).At(Anchor::BOTTOM, {0, -6});
  Layout::Ignore(tag);
  tag.Find("Icon").MoveToFront();
  button.textPrice = tag;
  return {price, button};
}

// Besides building the controls, this fills the fields that CanvasManager and the shop work with
// later: the two labels, the turbo mark, the pause button and both shop items.
void AddHud(CanvasManager& screen, PowerUpShop& shop) {
  const Node hud = AddCanvas(screen, "HUD", Kit::Order::HUD);
  AddSteering(screen, hud, true, &CanvasManager::OnButtonLeftDown, &CanvasManager::OnButtonLeftUp);
  AddSteering(screen, hud, false, &CanvasManager::OnButtonRightDown, &CanvasManager::OnButtonRightUp);
  // The last two arguments are the price and then the cool-down: the star costs 30 and cools down
  // for 15, the snail costs 20 and cools down for 25.
  shop.InvencibilityPowerUp = AddShopButton(screen, hud, "Star", Kit::VIOLET, Anchor::LEFT, 30, 15);
  shop.SlowdownPowerUp = AddShopButton(screen, hud, "Snail", Kit::YELLOW, Anchor::RIGHT, 20, 25);

  const Kit::Labelled coins = Kit::CoinCounter(hud).At(Anchor::TOP_LEFT, {270, -115});
  const Kit::Labelled score = Kit::CoinCounter(hud, "0", "Slime/Run/Flag").At(Anchor::TOP_LEFT, {270, -270});
  // A labelled counter converts both to its node and to its label. The label is kept here for
  // writing numbers, while the node goes into the hud group below.
  screen.coinsText = coins;
  screen.scoreText = score;
  // Starts hidden, because the multiplier is only looked at in UpdateTurboMark, which then either
  // shows this tag or destroys it.
  screen.tuboModeCoins =
      Kit::Tag(coins, {.text = "x3", .size = 100}).At(Anchor::RIGHT, {50, 6}).SetAngle(-10).SetActive(false);
  Idle::Add(screen.tuboModeCoins, {.pulse = 0.08f, .period = 0.8f});

  const Widget<Button> pause =
      Kit::Button(hud, {.icon = "pause", .color = Kit::SKY, .size = 190}).At(Anchor::TOP_RIGHT, {-140, -135});
  pause->onClick.Connect(screen, &CanvasManager::OnClickPause);
  // Stays hidden until OnContinueGame, so there is nothing to pause before a run is under way.
  screen.PauseButton = pause.SetActive(false);
  // The list's element type is spelled out because the three values have different types, and each
  // must be turned into its node.
  for (const Node node : std::initializer_list<Node>{coins, score.SetName("Score"), pause}) screen.hud.Add(node);
}

// Its canvas lies one order above the heads-up display, so the big words are drawn over the
// controls. There must be as many words as CountdownCanvas has elements, which is four.
void AddCountdown(CanvasManager& screen) {
  const Node canvas = AddCanvas(screen, "Countdown", Kit::Order::HUD + 1);
  auto& countdown = canvas.Add<CountdownCanvas>();
  const std::array<const char*, 4> words{"3", "2", "1", "Já!"};
  const std::array<Color, 4> outlines{Kit::RED, Kit::ORANGE, Kit::VIOLET, Kit::GREEN};
  for (size_t step = 0; step < words.size(); ++step) {
    countdown.elements[step] =
        Kit::Title(canvas, words[step], 480, outlines[step]).Place(Anchor::CENTER, {0, 220}, {1200, 700});
    // Invisible until its turn: StartCountDown gives the text its shown colour when its second
    // begins.
    countdown.elements[step]->color.a = 0;
  }
  // Adds the pop and the sound to each step. Steps 0 to 2 play the counting sound; at step 3, 3 +
  // 1 is no longer below 4, so the go sound plays.
  countdown.onShown.Connect(countdown, [&countdown](size_t step) {
    Tween::Scale(countdown.elements[step]->Object(), 1, 0.4f).From(0.3f).Ease(Ease::OutBack);
    Kit::Play(step + 1 < countdown.elements.size() ? "Slime/Sounds/slime_count" : "Slime/Sounds/slime_go");
  });
}

// The canvas must start inactive, since OnClickPause reads its active state to decide between
// pausing and resuming.
void AddPauseMenu(CanvasManager& screen) {
  screen.PauseMenuCanvas = AddCanvas(screen, "PauseMenu", Kit::Order::DIALOG).SetActive(false);
  const Node panel =
      Kit::DialogPanel(screen.PauseMenuCanvas, {.title = "Pausa", .size = {1440, 760}, .mascot = "Slime/Run/Frog0"});
  // Kept apart from the canvas, so that a question can hide the panel while the canvas stays
  // active and the run stays paused.
  screen.PauseMenuPanel = panel;
  // Places a button and its caption at the same x, so each pair stays aligned in one column.
  const auto choice = [&](const char* icon, const char* caption, Color color, float x, float size,
                          Operation operation) {
    Kit::Button(panel, {.icon = icon, .color = color, .size = size})
        .At(Anchor::CENTER, {x, 10})
        ->onClick.Connect(screen, operation);
    Kit::Text(panel, caption, 64).Place(Anchor::CENTER, {x, -225}, {400, 90});
  };
  choice("home", "Sair", Kit::RED, -420, 250, &CanvasManager::OnClickQuit);
  // Continuing uses the pause handler as well: with the menu open, that handler resumes the run
  // and closes the menu.
  choice("play", "Continuar", Kit::GREEN, 0, 340, &CanvasManager::OnClickPause);
  choice("replay", "Recomeçar", Kit::SKY, 420, 250, &CanvasManager::OnClickRestart);
}

/// A well with a picture, a caption and a number.
Ref<Label> AddFigure(ShowSceneElements& group, Node panel, const char* caption, const char* picture, float x) {
  // The well joins the group, so picture, caption and number show and hide together. Only the
  // number is returned, as it alone changes later. With centres at -340 and 340 and a width of
  // 620, the two wells leave a gap of 60 between them.
  const Node well = Kit::Rounded(panel, {620, 280}, Kit::LILAC).SetName(caption).At(Anchor::TOP, {x, -310});
  Kit::Icon(well, picture, 190).At(Anchor::LEFT, {130, 0});
  Kit::Text(well, caption, 60, Kit::SOFT_INK).Place(Anchor::CENTER, {105, 76}, {360, 80});
  const Ref<Label> number = Ui::Text(well, "0", {.size = 140, .color = Kit::INK, .wrap = false})
                                .Place(Anchor::CENTER, {105, -40}, {360, 180});
  group.Add(well);
  return number;
}

// The message, the button and the clock go into three groups, which ShowContinueElements shows
// together and HideOffer hides. They take up the same part of the panel as the ending, so the two
// must not be visible at once.
void AddOffer(CanvasManager& screen, Node panel) {
  screen.messageAd.Add(
      Kit::Text(panel, "Assista a um anúncio para continuar!", 72).Place(Anchor::CENTER, {0, -85}, {1340, 120}));
  const Widget<Button> watch =
      Kit::Button(panel, {.text = "Continuar", .icon = "advert", .color = Kit::GREEN, .size = {860, 230}})
          .SetName("WatchAdButton")
          .At(Anchor::BOTTOM, {150, 220});
  watch->onClick.Connect(screen, &CanvasManager::OnClickWatchAd);
  screen.watchAd.Add(watch);
  const Node clock =
      Kit::Plate(panel, {.color = Kit::ORANGE, .size = 230}).SetName("Clock").At(Anchor::BOTTOM, {-460, 220});
  // The text is only a first value: CountDownTheOffer writes the number anew on each pass.
  screen.countDownText = Kit::Title(clock, "5", 130, Kit::Darker(Kit::ORANGE)).Stretch({0, 0, 0, 24});
  Layout::Ignore(screen.countDownText->Object());
  Idle::Add(clock, {.pulse = 0.05f, .period = 1});
  screen.countdown.Add(clock);
}

// The strip lies behind the record row at the same centre, so it is built first. The two belong to
// different groups, but both final paths show them together.
void AddEnding(CanvasManager& screen, Node panel) {
  const Node strip = Kit::Pill(panel, {1300, 150}, Color::Hex(0xFFEBB0)).At(Anchor::CENTER, {0, -50});
  screen.spaces3.Add(strip);
  const Node record = Layout::Row(panel, {.spacing = 30}).SetName("Record").Place(Anchor::CENTER, {0, -50}, {0, 0});
  Kit::Icon(record, "trophy", 110, Kit::ORANGE);
  Kit::Text(record, "Recorde", 72, Kit::SOFT_INK);
  screen.highScoreText = Kit::Text(record, "0", 96);
  screen.recordElements.Add(record);

  const Widget<Button> home =
      Kit::Button(panel, {.icon = "home", .color = Kit::SKY, .size = 230}).At(Anchor::BOTTOM, {-500, 210});
  const Widget<Button> again =
      Kit::Button(panel, {.text = "Jogar de novo", .icon = "replay", .color = Kit::GREEN, .size = {970, 230}})
          .At(Anchor::BOTTOM, {140, 210});
  home->onClick.Connect(screen, &CanvasManager::OnClickHome);
  again->onClick.Connect(screen, &CanvasManager::OnClickPlayAgain);
  // Being in this group lets the final screen lock both buttons, shrink them and release them
  // together once the bonus has been counted.
  screen.hubButtons.Add(home);
  screen.hubButtons.Add(again);
}

void AddGameOver(CanvasManager& screen) {
  const Node board = AddCanvas(screen, "GameOver", Kit::Order::DIALOG);
  const Node panel =
      Kit::DialogPanel(board, {.title = "A bolha estourou!", .size = {1520, 1100}, .color = Kit::VIOLET});
  screen.board.Add(board);
  // Both figures share one group because the offer and the final screen each show them.
  screen.finishScoreText = AddFigure(screen.scoreElements, panel, "Pontos", "Slime/Run/Flag", -340);
  screen.finishCoinsText = AddFigure(screen.scoreElements, panel, "Moedas", "Kit/Coin", 340);
  AddOffer(screen, panel);
  AddEnding(screen, panel);

  screen.newHighscoreText =
      Kit::Tag(panel, {.text = "Novo recorde!", .icon = "star", .size = 104}).At(Anchor::TOP, {-340, -485}).SetAngle(2);
  Layout::Ignore(Kit::Confetti(screen.newHighscoreText));
  // The same resting state that HideNewRecordTag restores; ShowNewRecordTag scales the tag up from
  // it.
  screen.newHighscoreText.SetScale(0).SetActive(false);
  // Hides everything that belongs to one of the two screens until a loss. The wells of
  // scoreElements need no entry, since they lie under the board and vanish with it.
  for (const auto* group : {&screen.board, &screen.spaces3, &screen.recordElements, &screen.messageAd, &screen.watchAd,
                            &screen.countdown, &screen.hubButtons}) {
    for (const Node node : group->gameObjects) node.SetActive(false);
  }
}

}  // namespace

// The shop and the countdown must sit on or below this node, because CanvasManager::OnWake looks
// them up there.
void BuildRunScreen(Node root) {
  const Node node = root.AddChild("RunScreen");
  auto& screen = node.Add<CanvasManager>();
  AddHud(screen, node.Add<PowerUpShop>());
  AddCountdown(screen);
  AddPauseMenu(screen);
  AddGameOver(screen);
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
