/*
 * Builds the candy screens' popups in code: each is registered by name as a template that holds
 * little more than its component, and its contents are made when it opens. Most are filled by
 * their opener through a call such as Fill or SetInfo, while the timed popups, the daily bonus and
 * the alerts build themselves from a lifecycle method. Nearly all of them start with Frame, which
 * makes the panel and its opening animation, and then hang on it buttons that act only while the
 * popup accepts input. Purchases and prizes go through the manager's coins and lives systems, and
 * the coin counters read MoneySystem. Where one popup leads to another, the scene is usually taken
 * first, the current popup closed next and the new one opened last.
 */
#include "games/candy/scenes/CandyPopups.h"

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Look.h"
#include "games/candy/shell/BoosterStock.h"
#include "games/candy/shell/Progress.h"
#include "games/candy/shell/SmallComponents.h"
#include "games/candy/shell/SpinWheelRules.h"
#include "games/candy/shell/Transition.h"

namespace Tessaro::Game::Popups {
namespace {

using namespace Common;
using Vantor::Kelvaro::MoneySystem;
using AppSound = Vantor::Marrek::Sound::SoundManager;

// Answers null when there is no manager, or when the manager has no lives system, and does not
// make one as Loader() would. Callers must check the result before using it.
LivesSystem* Lives() { return CandyGameManager::instance ? CandyGameManager::instance->livesSystem : nullptr; }

/// The on and off looks of a sound or music button.
Core::SpriteSwapper& SoundSwitch(Node button, const std::string& on, const std::string& off) {
  // The swapper sits on the button's "Icon" child, so the button has to be made with an icon.
  // Nothing is chosen here: the caller sets the look with SetEnabled, once it has read the current
  // setting.
  auto& swapper = button.Find("Icon").Add<Core::SpriteSwapper>();
  swapper.enabledSprite = Kit::IconKey(on);
  swapper.disabledSprite = Kit::IconKey(off);
  return swapper;
}

/// A row of buttons along the bottom of a panel.
Node ButtonRow(Node panel, float y = 130) {
  // The offset is measured up from the panel's bottom edge, so a larger y lifts the row. It is
  // made empty, and the buttons are then added to it as their parent.
  return Layout::Row(panel, {.spacing = 50}).SetName("Buttons").Place(Anchor::BOTTOM, {0, y}, {});
}

// The template only stretches its root and adds T, so a T that does not build itself on waking or
// starting stays empty until its opener fills it. The name given to OpenPopup must carry the same
// "Popups/" prefix that is added here.
template <class T>
void Register(const std::string& name) {
  Templates::Register(
      "Popups/" + name,
      [](Node root) {
        root.Stretch();
        root.Add<T>();
      },
      PACKAGE);
}

/// An alert template with its own title and message.
void Alert(const std::string& name, std::string title, std::string text) {
  // The words are moved into the template's lambda and stay there, so the same alert can be opened
  // again and again. Setting them here spares the opener a fill callback; SetTitle builds the
  // panel by itself, so it need not have started yet.
  Templates::Register(
      "Popups/" + name,
      [title = std::move(title), text = std::move(text)](Node root) {
        root.Stretch();
        AlertPopup& alert = root.Add<AlertPopup>();
        alert.SetTitle(title);
        alert.SetText(text);
      },
      PACKAGE);
}

// The switch has no default, which lets a compiler warn when a new booster is not given a name.
// The empty string after it is reached only by a value outside the listed ones.
std::string BoosterName(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      return "Pirulito";
    case BoosterType::Bomb:
      return "Bombinha";
    case BoosterType::Switch:
      return "Troca Balas";
    case BoosterType::ColorBomb:
      return "Brigadeirão";
  }
  return "";
}

// Goes case by case with BoosterName, so a new booster needs an entry in both, and a picture in
// BuyBoostersPopup::Fill as well.
std::string BoosterText(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      return "Destroi um doce a sua escolha.";
    case BoosterType::Bomb:
      return "Destroi todos os doces próximos.";
    case BoosterType::Switch:
      return "Troca dois doces de lugar.";
    case BoosterType::ColorBomb:
      return "Destroi todos os doces de uma cor a sua escolha.";
  }
  return "";
}

}  // namespace

// Makes the part the popups share: the paper panel, the ribbon with its title and the opening
// bounce. Callers add their contents to the returned panel, so these grow with it. The names
// "Panel" and "Ribbon" matter, since other methods look nodes up by them.
Node Frame(Node root, Vec2 size, const std::string& title, Color color) {
  const Widget<Image> panel = Kit::Panel(root, size, Kit::PAPER);
  At(panel.SetName("Panel"), Anchor::CENTER, {0, -30});
  // The ribbon takes 80% of the panel's width, up to 1100: a panel 1200 wide gets 960, while one
  // 1500 wide would get 1200 and is held at 1100.
  const Node ribbon = Kit::Pill(panel, {std::min(size.x * 0.8f, 1100.0f), 170}, color).SetName("Ribbon");
  At(ribbon, Anchor::TOP, {0, 20});
  Kit::Title(ribbon, title, 100, Kit::Darker(color)).Place(Anchor::CENTER, {0, 4}, {size.x * 0.74f, 140});
  // A phone's screen is short: the popups come smaller there, as the tuning says.
  const Vec2 screen = Engine::Screen::Size();
  // Anything wider than 1.7 to 1 counts as a phone: 1920 by 1080 is about 1.78 and does, 1024 by
  // 768 is about 1.33 and does not. The height is taken as at least 1, so that a screen without a
  // size cannot divide by zero.
  const bool phone = screen.x / std::max(screen.y, 1.0f) > 1.7f;
  float scale = 1;
  if (phone && CandyGameManager::instance) scale = CandyGameManager::instance->gameConfig.smartphonePopupScale;
  // A zero or negative scale in the tuning would leave the popup invisible or mirrored, so it
  // falls back to full size.
  if (scale <= 0) scale = 1;
  // It grows from nothing, then leans: a short squash and back.
  panel.SetScale({0, 0, 1});
  // The three steps take 0.4 seconds in all and end on the chosen scale. Only the height is
  // squashed, to 90%, and each step repeats the scale so that a phone's smaller popup does not
  // jump to full size.
  Tween::Sequence(Tween::Scale(panel, Vec3(scale, scale, 1), 0.2f),
                  Tween::Scale(panel, Vec3(scale, 0.9f * scale, 1), 0.1f),
                  Tween::Scale(panel, Vec3(scale, scale, 1), 0.1f));
  // The flag is set only if the root carries a popup already, so the component must be added
  // before Frame is called, as the templates do.
  if (const Ref<Core::Popup> popup = root.Get<Core::Popup>()) popup->animated = true;
  return panel;
}

// The lambda keeps a reference to the popup, which holds because the button lives on that popup's
// own panel. Accepts() is asked when the button acts, so a tap that arrives while the popup is not
// taking input makes no sound and closes nothing.
void CloseButton(Node panel, Core::Popup& popup) {
  At(Game::Button(panel, {.icon = "close", .color = Kit::RED, .size = 150},
                  [&popup] {
                    if (!popup.Accepts()) return;
                    Play("PopupClose");
                    popup.Close();
                  })
         .Object()
         .SetName("CloseButton"),
     Anchor::TOP_RIGHT, {-10, 10});
}

/// A button of a popup that acts only while it is open.
Core::AnimatedButton& Action(Core::Popup& popup, Node parent, const Kit::ButtonOptions& options,
                             std::function<void()> act) {
  // The action is moved into the button and runs only if the popup still accepts at that moment,
  // which is later than the tap because the button pops first. The popup is held by reference, so
  // the parent must be a node of that same popup.
  return Game::Button(parent, options, [&popup, act = std::move(act)] {
    if (popup.Accepts()) act();
  });
}

/// The two ways on from a level's end: play it again, once there is a life for it, or go back to the map.
void EndButtons(Core::Popup& popup, Node row, const Kit::ButtonOptions& replay, const Kit::ButtonOptions& map,
                Scenes::GameScene& game) {
  // Without a life the shop for lives opens over the end popup, which stays open, so the child can
  // come back and press replay again. With a life, or with no lives system to ask, the popup
  // closes first and the level restarts after it.
  Action(popup, row, replay,
         [&popup, &game] {
           LivesSystem* lives = Lives();
           if (lives && lives->Lives() < 1) {
             game.scene->OpenPopup<BuyLivesPopup>("Popups/BuyLivesPopup", [](BuyLivesPopup& p) { p.Fill(); });
             return;
           }
           popup.Close();
           game.RestartGame();
         })
      .Object()
      .SetName("ReplayButton");
  Action(popup, row, map, [] { Core::Transition::LoadLevel(LEVEL_SCENE); }).Object().SetName("MapButton");
}

// Builds the popup for a level chosen on the map, with the stars already earned on it. If the
// level's file cannot be loaded the goals are left out, but the panel, the stars and the play
// button are still made.
void StartGamePopup::LoadLevelData(int level) {
  numLevel = level;
  const auto loaded = FileUtils::LoadJsonFile<Level>("Levels/" + std::to_string(level));
  const Node panel = Frame(Object(), {1500, 1050}, "Nível " + std::to_string(level));
  CloseButton(panel, *this);
  const Node stars = panel.AddChild("StarsHolder").Place(Anchor::TOP, {0, -230}, {600, 160});
  Stars(stars, Progress::StoredStars(level), 150, 20);
  Kit::Text(panel, "Objetivos", 64, Kit::SOFT_INK).Place(Anchor::TOP, {0, -370}, {900, 80});
  if (loaded) GoalRow(panel.AddChild("GoalGroup").Place(Anchor::CENTER, {0, 0}, {1300, 280}), *loaded, 250);
  Core::AnimatedButton& play = Action(
      *this, ButtonRow(panel), {.text = "Jogar", .icon = "play", .color = Kit::GREEN, .size = {620, 220}}, [this] {
        // The level is written to the manager before the scene changes, because the manager is
        // what the playing screen reads. Left at 0, it would mean the newest unlocked level
        // instead of this one.
        Loader().lastSelectedLevel = numLevel;
        Core::Transition::LoadLevel(GAME_SCENE);
      });
  Idle::Add(play.Object(), {.pulse = 0.04f, .period = 1.2f});
}

// This popup has no buttons: it closes itself after 2.4 seconds. The game is started from onClose
// rather than from the timer, so play begins when the popup closes, whatever closed it.
void LevelGoalsPopup::Fill(const Level& level, Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1500, 820}, "Nível " + std::to_string(level.id), Kit::SKY);
  Kit::Text(panel, "Objetivos", 70, Kit::SOFT_INK).Place(Anchor::TOP, {0, -200}, {900, 90});
  GoalRow(panel.AddChild("GoalGroup").Place(Anchor::CENTER, {0, -80}, {1300, 280}), level, 260);
  onClose = [&game] { game.StartGame(); };
  After(Seconds(2.4f), [this] { Close(); });
}

namespace {

/// The end popups' middle: the character, the stars, the score.
void EndMiddle(Node panel, int score, int stars, bool won) {
  // The picture follows the character the child chose, while the node's name follows the result:
  // "Girl" after a win and "Boy" after a loss. Code that looks the node up must go by the result.
  const Node character = Ui::Picture(panel, CharacterPicture(), {360, 410}).SetName(won ? "Girl" : "Boy");
  At(character, Anchor::LEFT, {240, -40});
  Idle::Add(character, {.bob = 12, .period = 1.4f});
  const Node starHolder = panel.AddChild("StarsHolder").Place(Anchor::TOP, {120, -230}, {700, 200});
  const std::vector<Ref<Image>> shown = Stars(starHolder, stars, 190, 30);
  // Each star starts at nothing and pops in after the one before it: the delays are 0.3, 0.55 and
  // 0.8 seconds, so the third is done at 1.1. Unlit stars pop in as well, since the list holds
  // them too.
  for (size_t i = 0; i < shown.size(); ++i) {
    const Node star = shown[i]->Object();
    star.SetScale({0, 0, 1});
    Tween::Scale(star, Vec3(1, 1, 1), 0.3f).Delay(0.3f + 0.25f * static_cast<float>(i)).Ease(Engine::Ease::OutBack);
  }
  const Node box = Kit::Rounded(panel, {620, 200}, Kit::LILAC).SetName("FinalScore");
  At(box, Anchor::CENTER, {120, -40});
  Kit::Text(box, "Pontos", 54, Kit::SOFT_INK).Place(Anchor::TOP, {0, -40}, {560, 70});
  Kit::Title(box, std::to_string(score), 96, Kit::Darker(Kit::VIOLET))
      .SetName("Score")
      .Place(Anchor::BOTTOM, {0, 60}, {560, 110});
}

/// The level's goals as the playing screen left them: a tick for each reached, a cross for each missed; or, on a
/// level of score alone, a word that the score was the goal.
void EndGoals(Node panel, const Level& level, const Scenes::GameScene& game, bool won) {
  const Node holder = panel.AddChild("GoalGroup").Place(Anchor::CENTER, {120, -230}, {900, 120});
  bool counting = false;
  // The flag becomes true as soon as one goal is something other than a score to reach. A level
  // with no goals at all leaves it false and is treated as a level of score alone.
  for (const auto& goal : level.goals) counting |= !dynamic_cast<const ReachScoreGoal*>(goal.get());
  if (!counting) {
    Kit::Text(holder, won ? "Pontos alcançados!" : "Faltaram pontos!", 54, Kit::Darker(won ? Kit::GREEN : Kit::RED))
        .SetName("ScoreOnlyReachedText")
        .Stretch();
    return;
  }
  // These cards are matched by index with the playing screen's goalCards, so both lists must hold
  // the counting goals in the level's order. The score's card is left out here.
  const std::vector<Node> cards = GoalRow(holder, level, 120, false);
  for (size_t i = 0; i < cards.size(); ++i) {
    // A goal counts as reached if its tick on the playing screen is switched on, so nothing is
    // counted again here. A card with no partner in goalCards is shown as missed.
    const bool done = i < game.goalCards.size() && game.goalCards[i].Find("Tick").IsActiveSelf();
    cards[i].Find("Amount").SetActive(false);
    cards[i].Find("Tick").SetActive(done);
    if (!done) {
      Kit::Icon(cards[i], "close", 48, Kit::RED).SetName("Cross").At(Anchor::BOTTOM_RIGHT, {-14, 14});
    }
  }
}

}  // namespace

// The score and the stars come from the caller, and only the ticks are read from the game. The
// game is also kept by reference in the replay button, so it must outlive the popup.
void WinPopup::Fill(const Level& level, int score, int stars, Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1500, 1100}, "Nível " + std::to_string(level.id), Kit::GREEN);
  Layout::Ignore(Kit::Confetti(panel));
  EndMiddle(panel, score, stars, true);
  EndGoals(panel, level, game, true);
  Kit::Text(panel, "Você venceu!", 72, Kit::Darker(Kit::GREEN)).Place(Anchor::TOP, {120, -400}, {900, 90});
  EndButtons(*this, ButtonRow(panel), {.icon = "replay", .color = Kit::SKY, .size = 200},
             {.text = "Mapa", .icon = "grid", .color = Kit::GREEN, .size = {520, 200}}, game);
}

void LosePopup::Fill(const Level& level, Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1500, 1100}, "Nível " + std::to_string(level.id), Kit::RED);
  // The score is read from the board as it stands, so the popup must be filled before the board is
  // reset. The stars are 0, whatever the score was.
  EndMiddle(panel, game.board.gameState().score, 0, false);
  EndGoals(panel, level, game, false);
  Kit::Text(panel, "Não foi desta vez!", 72, Kit::Darker(Kit::RED)).Place(Anchor::TOP, {120, -400}, {900, 90});
  Ui::Picture(panel, "Candy/Menu/Cry", {160, 160}).At(Anchor::TOP_LEFT, {170, -230});
  // A little rain over the panel while the child looks at the loss.
  const Node rain = panel.AddChild("Rain").Stretch();
  // Fourteen drops, 98 apart, cover the panel from x = -640 to x = 634. The delay repeats every
  // five drops, from 0 to 0.4 seconds, so neighbours do not fall side by side.
  for (int i = 0; i < 14; ++i) {
    const Widget<Image> drop = Ui::Picture(rain, "Candy/Menu/Drop", {40, 60});
    // The drops pass over the whole panel, so they must not take the taps meant for what lies
    // under them.
    drop->blocksPointer = false;
    const float x = -640.0f + 98.0f * static_cast<float>(i);
    drop.SetAnchoredPosition({x, 520});
    drop->color = Color{1, 1, 1, 0.55f};
    Tween::MoveAnchoredY(drop, -520, 1.4f).Delay(0.1f * static_cast<float>(i % 5)).Loop();
  }
  Core::SoundManager::Instance().PlaySound("Rain");
  EndButtons(*this, ButtonRow(panel), {.text = "De novo", .icon = "replay", .color = Kit::GREEN, .size = {520, 200}},
             {.text = "Mapa", .icon = "grid", .color = Kit::SKY, .size = {460, 200}}, game);
}

// The rain's sound is stopped here rather than in the buttons, so it ends on each way out, whether
// by replay, by the map or by a change of scene.
void LosePopup::OnDestroy() { Core::SoundManager::Instance().StopSound("Rain"); }

// Offers to buy more time or more moves once the level's limit runs out. A limit that is not time
// is treated as moves. There is no close button: the child either gives up, which leads to the
// lose popup, or tries to pay.
void NoMovesOrTimePopup::Fill(const Level& level, Scenes::GameScene& game) {
  const GameConfiguration& config = Loader().gameConfig;
  const bool time = level.limitType == LimitType::Time;
  const int extra = time ? config.numExtraTime : config.numExtraMoves;
  const int price = time ? config.extraTimeCost : config.extraMovesCost;
  const Node panel = Frame(Object(), {1500, 1000}, time ? "Seu tempo Acabou!" : "Acabaram suas jogadas!", Kit::ORANGE);
  const Node character = Ui::Picture(panel, CharacterPicture(), {320, 360}).SetName("Character");
  At(character, Anchor::LEFT, {230, -20});
  Ui::Picture(panel, time ? "Candy/Menu/Clock" : "Candy/Menu/Lollipop", {220, 220}).At(Anchor::CENTER, {120, 150});
  Kit::Title(panel, "+" + std::to_string(extra), 120, Kit::Darker(Kit::ORANGE))
      .SetName("Extra")
      .Place(Anchor::CENTER, {330, 150}, {260, 150});
  Kit::Text(panel,
            (time ? "Ganhe +" + std::to_string(extra) + " segundos para continuar."
                  : "Ganhe +" + std::to_string(extra) + " jogadas para continuar."),
            60, Kit::INK)
      .Place(Anchor::CENTER, {150, -60}, {1000, 90});
  const Kit::Labelled wallet = Kit::CoinCounter(panel, Coins(MoneySystem::Instance().GetPlayerCoinsInt()));
  At(wallet, Anchor::TOP_RIGHT, {-220, -200});
  const Node row = ButtonRow(panel);
  Action(*this, row, {.text = "Desistir", .icon = "exit", .color = Kit::RED, .size = {460, 200}},
         [this, &game] {
           Close();
           game.OpenLosePopup();
         })
      .Object()
      .SetName("ExitButton");
  // The price is copied into the lambda, so what is charged is what the button shows, even if the
  // tuning changes while the popup is open.
  Action(*this, row, {.text = std::to_string(price), .icon = "Kit/Coin", .color = Kit::GREEN, .size = {460, 200}},
         [this, &game, price] {
           CoinsSystem* coins = CandyGameManager::instance ? CandyGameManager::instance->coinsSystem : nullptr;
           // The balance is read when the button acts, not when the popup opened. A balance equal
           // to the price is enough: 100 coins buy a price of 100 and leave 0.
           if (coins && coins->Balance() >= price) {
             coins->SpendCoins(price);
             // The burst needs this popup's panel, so it comes before Close, and the game goes on
             // only after the popup has been told to close.
             Kit::Burst(Object().Find("Panel"), {0, -100});
             Play("CoinsPopButton");
             Close();
             game.Continue();
             return;
           }
           Play("Button");
           Close();
           // The nested lambdas run after this one has returned, so they carry a copied pointer to
           // the game.
           Scenes::GameScene* scene = &game;
           game.scene->OpenPopup<BuyCoinsWithAdPopup>("Popups/BuyCoinsWithAdPopup", [scene](BuyCoinsWithAdPopup& p) {
             // The reward must be set before Fill, which writes it into the message on the panel.
             p.CoinsRewarded = 200;
             p.Fill();
             // However the advert popup ends, with or without a reward, the offer is opened again
             // 0.6 seconds later and reads the wallet afresh. The delay is put on the game screen
             // and not on the popup, which is closing by then.
             p.onClose = [scene] { scene->After(Seconds(0.6f), [scene] { scene->OpenNoMovesOrTime(); }); };
           });
         })
      .Object()
      .SetName("PlayButton");
}

// The pause menu. It switches sound and music in place, and leads either back to the game or to a
// second popup that confirms leaving.
void InGameSettingsPopup::Fill(Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1200, 900}, "Pausa", Kit::VIOLET);
  CloseButton(panel, *this);
  const Node row = Layout::Row(panel, {.spacing = 60}).Place(Anchor::CENTER, {0, 60}, {});
  // The action is empty because the real work needs the swapper on the button's icon, which can
  // only be added once the button exists. It is connected to onClick further down.
  Core::AnimatedButton& sound = Action(*this, row, {.icon = "sound", .color = Kit::SKY, .size = 220}, [] {});
  sound.Object().SetName("SoundButton");
  Core::AnimatedButton& music = Action(*this, row, {.icon = "music", .color = Kit::PINK, .size = 220}, [] {});
  music.Object().SetName("MusicButton");
  Core::SpriteSwapper& soundSwitch = SoundSwitch(sound.Object(), "sound", "mute");
  Core::SpriteSwapper& musicSwitch = SoundSwitch(music.Object(), "music", "mute");
  soundSwitch.SetEnabled(AppSound::Instance().isSoundEffectsEnabled());
  musicSwitch.SetEnabled(AppSound::Instance().isMusicEnabled());
  sound.onClick.Connect(sound, [&soundSwitch] {
    // The setting is toggled first and then read back, so the icon shows what the sound manager
    // really holds and not what the tap assumed.
    Core::SoundManager::ToggleSound();
    soundSwitch.SetEnabled(AppSound::Instance().isSoundEffectsEnabled());
  });
  // The tune is copied out of the game so that the handler does not depend on this call's
  // reference. It may be missing, in which case the setting and the icon still change and no tune
  // is started or stopped.
  const Ref<Core::BackgroundMusic> tunes = game.music;
  music.onClick.Connect(music, [&musicSwitch, tunes] {
    Core::SoundManager::ToggleMusic();
    const bool on = AppSound::Instance().isMusicEnabled();
    musicSwitch.SetEnabled(on);
    if (!tunes) return;
    if (on) {
      tunes->Play();
    } else {
      tunes->Stop();
    }
  });
  // The pause button comes over the menu, so that it closes it; it goes back to its place when the menu closes.
  if (const Node button = game.scene->canvas.Find("SettingsButton")) {
    // With six children and the button at place 2, it moves to place 5, the last, and back to 2 on
    // closing. The old place must be read before the move. The handler checks the button again, as
    // it may be gone by then.
    const int place = button.SiblingIndex();
    button.SetSiblingIndex(button.Parent().ChildCount() - 1);
    onClose = [button, place] {
      if (button) button.SetSiblingIndex(place);
    };
  }
  const Node buttons = ButtonRow(panel);
  Action(*this, buttons, {.text = "Sair", .icon = "exit", .color = Kit::RED, .size = {400, 190}},
         [this, &game] {
           // Closing the pause menu first lets its onClose put the pause button back in its place
           // before the next popup opens. The contents of ExitGamePopup are built right here,
           // since that popup gets no Fill call.
           Close();
           game.scene->OpenPopup<ExitGamePopup>("Popups/ExitGamePopup", [](ExitGamePopup& p) {
             const Node panel = Frame(p.Object(), {1300, 850}, "Sair da fase?", Kit::RED);
             CloseButton(panel, p);
             Kit::Text(panel, "Se sair agora, você perde uma vida.", 66, Kit::INK)
                 .Place(Anchor::CENTER, {0, 60}, {1000, 200});
             Ui::Picture(panel, "Candy/Menu/Heart", {150, 150}).At(Anchor::CENTER, {0, 220});
             const Node row = ButtonRow(panel);
             Action(p, row, {.text = "Voltar", .icon = "play", .color = Kit::GREEN, .size = {440, 190}},
                    [&p] { p.Close(); })
                 .Object()
                 .SetName("ResumeButton");
             Action(p, row, {.text = "Sair", .icon = "exit", .color = Kit::RED, .size = {400, 190}},
                    [] {
                      // The popup stays open while the transition runs, so a further tap could
                      // still arrive. This check comes before the life is taken, so that leaving
                      // once costs one life and not two.
                      if (Core::Transition::Running()) return;
                      if (LivesSystem* lives = Lives()) lives->RemoveLife();
                      Core::Transition::LoadLevel(LEVEL_SCENE);
                    })
                 .Object()
                 .SetName("ExitButton");
           });
         })
      .Object()
      .SetName("ExitButton");
  Action(*this, buttons, {.text = "Jogar", .icon = "play", .color = Kit::GREEN, .size = {440, 190}},
         [this] { Close(); })
      .Object()
      .SetName("ResumeButton");
}

// One class serves two templates: with `regen` it tells that the board is being mixed, otherwise
// that leftover moves become special candies. Both `regen` and `seconds` must be set before the
// popup starts, as they are read only here.
void TimedPopup::OnStart() {
  Core::Popup::OnStart();
  const Node panel = Frame(Object(), {1200, regen ? 500.0f : 680.0f}, regen ? "Gerando fase." : "Jogadas extras!",
                           regen ? Kit::SKY : Kit::ORANGE);
  if (regen) {
    const Ref<Label> title = panel.Find("Ribbon/Text").Get<Label>();
    // Seven ticks, 0.4 seconds apart, run up to 2.8 seconds. The title starts with one dot, so the
    // first tick, with i % 3 = 1, shows two, the second three and the third one again. The label
    // is checked because the popup may be gone before the last tick.
    for (int i = 1; i <= 7; ++i) {
      After(Seconds(0.4f * static_cast<float>(i)), [title, i] {
        static const char* DOTS[] = {"Gerando fase.", "Gerando fase..", "Gerando fase..."};
        if (title) title->text = DOTS[i % 3];
      });
    }
    Kit::Text(panel, "Nenhuma jogada possível: misturando os doces!", 60, Kit::INK)
        .Place(Anchor::CENTER, {0, -40}, {1000, 160});
  } else {
    // The candies that the moves left over become.
    const Node row = Layout::Row(panel, {.spacing = 50}).SetName("Specials").Place(Anchor::CENTER, {0, 60}, {});
    int i = 0;
    for (const char* special : {"Game/RedHorizontalStriped", "Game/BlueWrapped", "Game/YellowVerticalStriped"}) {
      const Node candy = Ui::Picture(row, special, {170, 170});
      // The periods come out as 1.1, 1.3 and 1.5 seconds, so the three candies drift apart instead
      // of bobbing together.
      Idle::Add(candy, {.bob = 10, .period = 1.1f + 0.2f * static_cast<float>(i++)});
    }
    Kit::Text(panel, "As jogadas que sobraram viram doces especiais!", 60, Kit::INK)
        .Place(Anchor::CENTER, {0, -160}, {1000, 160});
    Layout::Ignore(Kit::Confetti(panel, 40));
  }
  After(Seconds(seconds), [this] { Close(); });
}

// Shows the lives as hearts with the time to the next one, and sells a full refill. It follows the
// lives system through a subscription, so a life that comes back while the popup is open appears
// at once.
void BuyLivesPopup::Fill() {
  const GameConfiguration& config = Loader().gameConfig;
  const Node panel = Frame(Object(), {1300, 950}, "Vidas", Kit::RED);
  CloseButton(panel, *this);
  const Node hearts = Layout::Row(panel, {.spacing = 20}).SetName("Hearts").Place(Anchor::CENTER, {0, 170}, {});
  // Never more hearts than lives, so that each stands for a whole number of them.
  const int count = std::clamp(config.maxLives, 1, 5);
  for (int i = 0; i < count; ++i) {
    const Node slot = hearts.AddChild("Heart" + std::to_string(i)).SetSize({140, 140});
    // Each slot holds two hearts, a dim one below and a full one above. Only the upper one is
    // stored, and its fillAmount decides how much of the dim one is covered.
    const Widget<Image> empty = Ui::Picture(slot, "Candy/Menu/Heart", {140, 140});
    empty->color = Color{0.4f, 0.4f, 0.45f, 0.5f};
    const Widget<Image> full = Ui::Picture(slot, "Candy/Menu/Heart", {140, 140});
    full.SetName("Fill");
    full->fillAmount = 0;
    lifeImages.push_back(full);
  }
  timeToNextLifeText = Kit::Title(panel, "", 80, Kit::Darker(Kit::RED)).SetName("TimeToNextLife");
  timeToNextLifeText->Object().Place(Anchor::CENTER, {0, 10}, {600, 100});
  Kit::Text(panel, "Encha suas vidas para continuar jogando!", 58, Kit::INK)
      .Place(Anchor::CENTER, {0, -100}, {1000, 120});
  lifeParticles = Kit::Confetti(panel, 50);
  Layout::Ignore(lifeParticles);
  // The confetti is built in advance but kept off, so that it bursts only when a refill has been
  // bought.
  lifeParticles.SetActive(false);
  refillButton = &Action(
      *this, ButtonRow(panel),
      {.text = std::to_string(config.livesRefillCost), .icon = "Kit/Coin", .color = Kit::GREEN, .size = {480, 200}},
      [this, cost = config.livesRefillCost] {
        CoinsSystem* coins = CandyGameManager::instance ? CandyGameManager::instance->coinsSystem : nullptr;
        LivesSystem* lives = Lives();
        if (!coins || !lives) return;
        if (coins->Balance() >= cost) {
          lives->RefillLives(true);
          lifeParticles.SetActive(true);
          Play("BuyPopButton");
          DisableRefill();
          return;
        }
        // The scene is taken before closing, and this popup is closed before the alert opens: the
        // other way round, the current popup to be closed would be the alert.
        Core::BaseScene* scene = parentScene.Get();
        if (scene) scene->CloseCurrentPopup();
        Play("Button");
        if (scene) NotEnoughCoins(*scene);
      });
  refillButton->Object().SetName("BuyButton");
  LivesSystem* lives = Lives();
  if (!lives) return;
  // This has to follow the making of the button, because DisableRefill does nothing without it. If
  // there is no lives system the method has already returned, leaving empty hearts and no time.
  if (lives->Lives() >= config.maxLives) DisableRefill();
  DrawHearts(lives->Lives());
  timeToNextLifeText->text = lives->runningCountdown() ? "" : "Full";
  // Both callbacks hold `this`, so the subscription's number is kept and must be given back when
  // the popup is destroyed. The first is told the seconds and the lives at each step of the
  // countdown, the second only the lives once it is over.
  subscription_ = lives->Subscribe(
      [this](int seconds, int left) {
        char text[16];
        // Minutes and seconds are each kept below 60 and a negative time counts as 0, so the text
        // is five characters long and fits the buffer: 125 seconds read "02:05".
        std::snprintf(text, sizeof text, "%02d:%02d", (std::max(seconds, 0) / 60) % 60, std::max(seconds, 0) % 60);
        timeToNextLifeText->text = text;
        DrawHearts(left);
      },
      [this](int left) {
        timeToNextLifeText->text = "Full";
        DrawHearts(left);
      });
}

// Spreads the lives over the hearts from the left. With at most 10 lives on 5 hearts, each heart
// is worth 2: 7 lives fill three, leave the fourth half full (1 of 2) and the fifth empty.
void BuyLivesPopup::DrawHearts(int lives) {
  const int maxLives = Loader().gameConfig.maxLives;
  const int k = static_cast<int>(lifeImages.size());
  // Without hearts there is nothing to draw and the division below would be by zero. Without a
  // positive maximum, the last line could take 0 lives for a full stock.
  if (k == 0 || maxLives <= 0) return;
  const int per = std::max(maxLives / k, 1);
  // Lives above the maximum are drawn as the maximum, so the test for a full stock below still
  // holds.
  const int n = std::min(lives, maxLives);
  const int full = n / per;
  const float rest = static_cast<float>(n % per) / static_cast<float>(per);
  for (int i = 0; i < k; ++i) {
    if (lifeImages[i]) lifeImages[i]->fillAmount = i < full ? 1 : i == full ? rest : 0;
  }
  if (n == maxLives) DisableRefill();
}

void BuyLivesPopup::DisableRefill() {
  // Called from the purchase, from Fill and from DrawHearts, often twice in a row, so it has to be
  // harmless when repeated. Nothing here turns the button on again: a popup that once showed full
  // lives stays that way until it is reopened.
  if (!refillButton) return;
  refillButton->interactable = false;
  Kit::SetColor(refillButton->Object(), Kit::GREY);
}

void BuyLivesPopup::OnDestroy() {
  // The lives system is looked up again and not remembered, because the manager may have gone
  // before the popup, for example at shutdown. A negative number means that no subscription was
  // made.
  if (LivesSystem* lives = Lives(); lives && subscription_ >= 0) lives->Unsubscribe(subscription_);
}

void BuyBoostersPopup::Fill(BoosterType type, Scenes::GameScene* game) {
  const GameConfiguration& config = Loader().gameConfig;
  // Looking up a missing booster with at() would throw, so each table is asked first. A booster
  // without tuning is sold one at a time, at a price of 0.
  const int amount = config.ingameBoosterAmount.contains(type) ? config.ingameBoosterAmount.at(type) : 1;
  const int cost = config.ingameBoosterCost.contains(type) ? config.ingameBoosterCost.at(type) : 0;
  const Node panel = Frame(Object(), {1300, 900}, BoosterName(type), Kit::VIOLET);
  CloseButton(panel, *this);
  // The table is indexed by the enum's value, so its order must follow BoosterType exactly; a new
  // booster needs its picture at the matching place.
  static const char* PICTURES[] = {"Candy/Menu/Lollipop", "Candy/Menu/Bomb", "Candy/Menu/Switch", "Candy/Menu/Rainbow"};
  Ui::Picture(panel, PICTURES[static_cast<int>(type)], {240, 240}).At(Anchor::CENTER, {-380, 70});
  Kit::Title(panel, "x" + std::to_string(amount), 100, Kit::Darker(Kit::VIOLET))
      .Place(Anchor::CENTER, {-150, 70}, {200, 130});
  Kit::Text(panel, BoosterText(type), 58, Kit::INK).Place(Anchor::CENTER, {250, 70}, {560, 260});
  Action(*this, ButtonRow(panel),
         {.text = std::to_string(cost), .icon = "Kit/Coin", .color = Kit::GREEN, .size = {480, 200}},
         [this, type, amount, cost, game] {
           // The scene is read before the popup closes and the balance is checked after, so an
           // alert about missing coins opens when this popup is already on its way out. Without a
           // game to receive them, no boosters are sold.
           Core::BaseScene* scene = parentScene.Get();
           Close();
           CoinsSystem* coins = CandyGameManager::instance ? CandyGameManager::instance->coinsSystem : nullptr;
           if (!game || !coins) return;
           if (coins->Balance() < cost) {
             Play("Button");
             if (scene) NotEnoughCoins(*scene);
             return;
           }
           // The price and the boosters it buys are kept in one write.
           Engine::Store::Together([&] {
             coins->SpendCoins(cost);
             BoosterStock::Add(type, amount);
           });
           Kit::Burst(game->boosterButtons[type]);
           Play("CoinsPopButton");
           // The buttons are redrawn only after the stock has grown, so they show the new amount.
           game->ShowBoosters();
         })
      .Object()
      .SetName("BuyButton");
  const Kit::Labelled wallet = Kit::CoinCounter(panel, std::to_string(MoneySystem::Instance().GetPlayerCoinsInt()));
  At(wallet.SetName("NumCoins"), Anchor::TOP_LEFT, {300, -200});
}

// Shared by the wheel, its prize and the daily bonus, so the same prize looks alike in all three.
// Coins, and any type not listed, are shown as a coin.
std::string PrizePicture(DailyBonusType type) {
  switch (type) {
    case DailyBonusType::Lives:
      return "Candy/Menu/Heart";
    case DailyBonusType::Lollipop:
      return "Candy/Menu/Lollipop";
    case DailyBonusType::Bomb:
      return "Candy/Menu/Bomb";
    case DailyBonusType::Switch:
      return "Candy/Menu/Switch";
    case DailyBonusType::ColorBomb:
      return "Candy/Menu/Rainbow";
    default:
      return "Kit/Coin";
  }
}

// Draws the wheel from the prizes given and decides whether this spin is free. The popup must be
// given its items before Spin can choose among them.
void SpinWheelPopup::SetInfo(const std::vector<SpinWheelItem>& items, int cost) {
  spinWheelItems = items;
  spinCost = cost;
  const Node panel = Frame(Object(), {1500, 1300}, "Roleta", Kit::ORANGE);
  Game::Button(panel, {.icon = "close", .color = Kit::RED, .size = 150},
               [this] {
                 // A spin under way keeps the popup open, so that its prize is never lost.
                 if (!Accepts() || isSpinning) return;
                 Play("PopupClose");
                 Close();
               })
      .Object()
      .SetName("CloseButton")
      .Place(Anchor::TOP_RIGHT, {-10, 10}, {150, 150});
  wheel_ = Ui::Picture(panel, "Candy/Menu/WheelDisc", {900, 900}).SetName("Wheel");
  At(wheel_, Anchor::CENTER, {-180, -40});
  // The wheel has eight sectors of 45 degrees, so items past the eighth are not drawn. Sector 2 is
  // turned by -90 degrees as a whole, which carries its picture and its amount, both placed above
  // the centre, along with it.
  for (size_t i = 0; i < items.size() && i < 8; ++i) {
    const float angle = static_cast<float>(i) * 45;
    const Node sector = wheel_.AddChild("Sector" + std::to_string(i)).Place(Anchor::CENTER, {0, 0}, {900, 900});
    sector.SetAngle(-angle);
    Ui::Picture(sector, PrizePicture(items[i].type), {130, 130})
        .SetName("Image")
        .Place(Anchor::CENTER, {0, 300}, {130, 130});
    Kit::Title(sector, std::to_string(items[i].amount), 64, Kit::INK)
        .SetName("Amount")
        .Place(Anchor::CENTER, {0, 190}, {200, 80});
  }
  // The pointer shares the wheel's x of -180 and stands 460 above its centre, just past the rim at
  // 450. The prize that wins is therefore the one turned to the top.
  Ui::Picture(panel, "Candy/Menu/WheelPointer", {130, 160})
      .SetName("Pointer")
      .Place(Anchor::CENTER, {-180, 420}, {130, 160})
      .SetAngle(180);
  const SpinWheelRules::Offer offer = SpinWheelRules::Open(Loader().gameConfig);
  isFreeSpin = offer.free;
  // The offer's price replaces the one passed in whenever the spin is paid for. The passed price
  // remains only for a free spin, where it is not charged.
  if (!offer.free) spinCost = offer.cost;
  const Node side = Layout::Column(panel, {.spacing = 40}).Place(Anchor::RIGHT, {-230, -40}, {});
  Kit::Text(side, isFreeSpin ? "Giro grátis!" : "Mais um giro?", 64, Kit::Darker(Kit::ORANGE));
  Core::AnimatedButton& spin = Action(*this, side,
                                      {.text = isFreeSpin ? "Girar" : std::to_string(spinCost),
                                       .icon = isFreeSpin ? "play" : "Kit/Coin",
                                       .color = Kit::GREEN,
                                       .size = {420, 200}},
                                      [this] { Spin(); });
  spin.Object().SetName("SpinButton");
  Idle::Add(spin.Object(), {.pulse = 0.05f, .period = 1.1f});
  const Kit::Labelled wallet = Kit::CoinCounter(side, Coins(MoneySystem::Instance().GetPlayerCoinsInt()));
  // Despite its name, this keeps the label of the wallet and not of the price. Spin rewrites it
  // after taking the coins.
  costText_ = wallet;
}

void SpinWheelPopup::Spin() {
  if (isSpinning) return;
  CandyGameManager& manager = Loader();
  if (!isFreeSpin) {
    // A missing coins system is treated like an empty wallet: the popup closes and the alert
    // opens. The check and the payment come before anything is marked as spinning, so a refused
    // spin leaves no trace.
    if (!manager.coinsSystem || manager.coinsSystem->Balance() < spinCost) {
      Core::BaseScene* scene = parentScene.Get();
      Close();
      if (scene) NotEnoughCoins(*scene);
      return;
    }
    manager.coinsSystem->SpendCoins(spinCost);
    if (costText_) costText_->text = Coins(MoneySystem::Instance().GetPlayerCoinsInt());
  }
  // From here until the animation ends, the close button and a second spin are both refused. The
  // flag must therefore be cleared before the popup can close.
  isSpinning = true;
  // Only the first eight items can win, as only they have a sector. For item 3 the wheel turns
  // 1800 + 135 = 1935 degrees, which undoes the sector's own -135 and leaves it upright under the
  // pointer after five full turns.
  selectedItem = Random::Range(0, static_cast<int>(std::min<size_t>(spinWheelItems.size(), 8)));
  // The spin is recorded when it starts and not when it ends, so leaving during the four seconds
  // of turning does not make it uncounted.
  SpinWheelRules::RecordSpin();
  Play("BoosterAward");
  // Five turns and then the chosen sector under the pointer.
  Tween::Rotate(wheel_, 360.0f * 5 + 45.0f * static_cast<float>(selectedItem), 4.0f)
      .Ease(Engine::Ease::OutQuad)
      .OnComplete({*this, [this] { OnSpinWheelAnimationFinished(); }});
}

void SpinWheelPopup::OnSpinWheelAnimationFinished() {
  if (spinWheelItems.empty()) return;
  // The item is copied because the prize popup still needs it after this one, which owns the list,
  // has closed.
  const SpinWheelItem item = spinWheelItems[selectedItem];
  CandyGameManager& manager = Loader();
  // The prize is given before the popup closes and before it is shown, so what follows is only
  // display.
  if (manager.coinsSystem && manager.livesSystem)
    SpinWheelRules::GivePrize(item, *manager.coinsSystem, *manager.livesSystem);
  Core::BaseScene* scene = parentScene.Get();
  isSpinning = false;
  Close();
  if (scene) {
    scene->OpenPopup<SpinWheelPrizePopup>("Popups/SpinWheelPrizePopup",
                                          [item](SpinWheelPrizePopup& p) { p.SetInfo(item); });
  }
}

// Only shows the prize, which the wheel has already handed over, so closing this popup by any way
// changes nothing in the stock.
void SpinWheelPrizePopup::SetInfo(const SpinWheelItem& item) {
  Play("Win");
  const Node panel = Frame(Object(), {1200, 900}, "Você ganhou!", Kit::GREEN);
  Layout::Ignore(Kit::Confetti(panel, 60));
  const Widget<Image> rays = Kit::Rays(panel, 600, Kit::YELLOW);
  rays.At(Anchor::CENTER, {0, 80});
  const Node picture = Ui::Picture(panel, PrizePicture(item.type), {300, 300}).SetName("Image");
  At(picture, Anchor::CENTER, {0, 80});
  Idle::Add(picture, {.bob = 10, .period = 1.4f});
  Kit::Title(panel, (item.type == DailyBonusType::Lives ? "Vidas cheias x" : "x") + std::to_string(item.amount), 90,
             Kit::Darker(Kit::GREEN))
      .SetName("Amount")
      .Place(Anchor::CENTER, {0, -150}, {900, 120});
  Action(*this, ButtonRow(panel), {.text = "Ok", .icon = "check", .color = Kit::GREEN, .size = {400, 190}},
         [this] { Close(); })
      .Object()
      .SetName("OkButton");
}

// Each part is checked because the widget is added to its card first and given its parts
// afterwards. A reached day gets the yellow card and the tick, a later one the lilac card alone.
void DailyBonusWidget::SetInfo(DailyBonusType type, int amount, bool reached) {
  if (itemImage) itemImage->sprite = Assets::LoadSprite(PrizePicture(type));
  if (amountText) amountText->text = "x" + std::to_string(amount);
  if (bgImage) bgImage->color = reached ? Kit::YELLOW : Kit::LILAC;
  if (tickImage) tickImage->Object().SetActive(reached);
}

// The seven cards are made on waking, before the day is known, so that SetInfo finds them when the
// opener calls it. They start with a coin, no amount and no tick.
void DailyBonusPopup::OnWake() {
  const Node panel = Frame(Object(), {1700, 900}, "Bônus diário", Kit::GREEN);
  CloseButton(panel, *this);
  const Node row = Layout::Row(panel, {.spacing = 24}).SetName("Days").Place(Anchor::CENTER, {0, 60}, {});
  for (int day = 0; day < 7; ++day) {
    const Widget<Image> card = Kit::Rounded(row, {200, 280}, Kit::LILAC).SetName("Day" + std::to_string(day + 1));
    auto& widget = card.Add<DailyBonusWidget>();
    widget.bgImage = card;
    Kit::Text(card, "Dia " + std::to_string(day + 1), 44, Kit::SOFT_INK).Place(Anchor::TOP, {0, -30}, {190, 60});
    widget.itemImage = Ui::Picture(card, "Kit/Coin", {120, 120}).Place(Anchor::CENTER, {0, 0}, {120, 120});
    widget.amountText = Kit::Title(card, "", 54, Kit::Darker(Kit::VIOLET)).Place(Anchor::BOTTOM, {0, 40}, {190, 70});
    widget.tickImage = Kit::Icon(card, "check", 70, Kit::GREEN).At(Anchor::TOP_RIGHT, {-10, -10});
    widget.tickImage->Object().SetActive(false);
    items.push_back(widget);
  }
  Action(*this, ButtonRow(panel), {.text = "Pegar", .icon = "gift", .color = Kit::GREEN, .size = {460, 190}},
         [this] { Collect(); })
      .Object()
      .SetName("CollectButton");
}

// The day counts from 0 and marks itself and all before it: day 2 lights the cards "Dia 1" to "Dia
// 3".
void DailyBonusPopup::SetInfo(int day) {
  const std::vector<DailyBonusItem>& bonus = Loader().gameConfig.dailyBonus;
  for (size_t i = 0; i < items.size(); ++i) {
    // Days beyond the tuning's are not shown.
    items[i]->Object().SetActive(i < bonus.size());
    if (i < bonus.size()) items[i]->SetInfo(bonus[i].type, bonus[i].amount, static_cast<int>(i) <= day);
  }
  // The prize to collect is that of the day itself, not the sum of the lit cards. A day outside
  // the tuning keeps the type and the amount as they were.
  if (day >= 0 && day < static_cast<int>(bonus.size())) {
    currentType = bonus[day].type;
    currentAmount = bonus[day].amount;
  }
}

// Gives the prize that SetInfo stored, by the same rules as the wheel's, so SetInfo must have run
// first. The close button does not pass through here and gives nothing.
void DailyBonusPopup::Collect() {
  CandyGameManager& manager = Loader();
  if (manager.coinsSystem && manager.livesSystem) {
    SpinWheelRules::GivePrize({.type = currentType, .amount = currentAmount}, *manager.coinsSystem,
                              *manager.livesSystem);
  }
  Play("CoinsPopButton");
  Close();
}

// Runs once, for whichever comes first of OnStart, SetTitle and SetText; the panel already made is
// the sign that it has run. This lets an opener set the words before the popup starts without
// drawing the panel twice.
void AlertPopup::Build() {
  if (panel_) return;
  panel_ = Frame(Object(), {1200, 700}, "Aviso", Kit::SKY);
  // The label is found by the names Frame gives, so renaming the ribbon there would leave the
  // alert's title unchangeable.
  title_ = panel_.Find("Ribbon/Text").Get<Label>();
  CloseButton(panel_, *this);
  text_ = Kit::Text(panel_, "", 70, Kit::INK).SetName("Message").Place(Anchor::CENTER, {0, -20}, {1000, 260});
  Action(*this, ButtonRow(panel_, 110), {.text = "Ok", .icon = "check", .color = Kit::GREEN, .size = {400, 180}},
         [this] { Close(); })
      .Object()
      .SetName("OkButton");
}

void AlertPopup::OnStart() {
  // An alert that was given no words still gets its panel here, with the title "Aviso" and an
  // empty message.
  Build();
  Core::Popup::OnStart();
}

void AlertPopup::SetTitle(const std::string& title) {
  Build();
  if (title_) title_->text = title;
}

void AlertPopup::SetText(const std::string& text) {
  Build();
  if (text_) text_->text = text;
}

// The words are part of the registered template, so no fill callback is passed. RegisterAll must
// have run before this is called.
void NotEnoughCoins(Core::BaseScene& scene) { scene.OpenPopup<AlertPopup>("Popups/NotEnoughCoins"); }

// CoinsRewarded must already be set, because the message is written once from it. The wallet's
// label and the burst are kept, as Reward uses both again.
void BuyCoinsWithAdPopup::Fill() {
  const Node panel = Frame(Object(), {1400, 950}, "Moedas", Kit::ORANGE);
  CloseButton(panel, *this);
  const Node tv = Ui::Picture(panel, "Candy/Menu/Advert", {280, 280}).SetName("TvIcon");
  At(tv, Anchor::CENTER, {-380, 60});
  Idle::Add(tv, {.bob = 8, .sway = 3, .period = 1.6f});
  Kit::Text(panel, "Assista a um vídeo e ganhe " + Coins(CoinsRewarded) + " moedas!", 64, Kit::INK)
      .SetName("AndroidMessage")
      .Place(Anchor::CENTER, {170, 110}, {760, 200});
  const Kit::Labelled wallet = Kit::CoinCounter(panel, Coins(MoneySystem::Instance().GetPlayerCoinsInt()));
  At(wallet.SetName("NumCoins"), Anchor::CENTER, {170, -70});
  numCoinsText_ = wallet;
  // The coins are shown with a burst, as they are again after the advert.
  coinsParticles_ = Kit::Confetti(panel, 40);
  Layout::Ignore(coinsParticles_);
  Play("CoinsPopButton");
  Action(*this, ButtonRow(panel), {.text = "Assistir", .icon = "video", .color = Kit::GREEN, .size = {520, 200}},
         [this] { Scenes::ShowRewardedAd(*this, [this] { Reward(); }); })
      .Object()
      .SetName("WatchAdButton");
}

// Runs as the callback handed to the rewarded advert, not from the tap itself. The coins are added
// and saved before anything is drawn, and Close comes last, which also sets off whatever the
// opener placed in onClose.
void BuyCoinsWithAdPopup::Reward() {
  MoneySystem& wallet = MoneySystem::Instance();
  wallet.AddCoins(CoinsRewarded);
  wallet.SavePlayerCoins();
  if (numCoinsText_) numCoinsText_->text = Coins(wallet.GetPlayerCoinsInt());
  if (coinsParticles_) {
    if (const Ref<Particles> burst = coinsParticles_.Get<Particles>()) burst->Play();
  }
  Play("CoinsPopButton");
  Close();
}

void EraseProgressPopup::Fill() {
  const Node panel = Frame(Object(), {1300, 850}, "Apagar progresso", Kit::RED);
  CloseButton(panel, *this);
  Kit::Text(panel, "Tem certeza? As fases voltam para a primeira.", 64, Kit::INK)
      .Place(Anchor::CENTER, {0, 40}, {1000, 220});
  const Node row = ButtonRow(panel);
  Action(*this, row, {.text = "Não", .icon = "close", .color = Kit::SKY, .size = {360, 190}},
         [this] {
           // The callback is optional, and calling an empty std::function would throw, so it is
           // checked first.
           if (OnResume) OnResume();
           Close();
         })
      .Object()
      .SetName("ResumeButton");
  Action(*this, row, {.text = "Apagar", .icon = "trash", .color = Kit::RED, .size = {420, 190}},
         [this] {
           // The callback is copied out before the popup closes, because it is a member of the
           // popup and might not outlive it. It runs last, so that the result's alert opens after
           // this popup was told to close.
           const std::function<void()> erase = OnEraseProgress;
           Close();
           if (erase) erase();
         })
      .Object()
      .SetName("EraseButton");
}

// Builds the settings: the character, the two sliders and the row of buttons. `home` may be null;
// then no picture is changed behind the popup and no tune is started or stopped.
void SettingsPopup::Fill(Scenes::HomeScene* home) {
  const Node panel = Frame(Object(), {1500, 1000}, "Ajustes", Kit::VIOLET);
  CloseButton(panel, *this);
  currentAvatar = Vantor::Kelvaro::CurrentProfile().match3Data->GetCurrentAvatar();
  Kit::Text(panel, "Personagem", 58, Kit::SOFT_INK).Place(Anchor::TOP_LEFT, {380, -200}, {600, 80});
  const Node row = Layout::Row(panel, {.spacing = 50}).SetName("Avatars").Place(Anchor::CENTER, {-310, 90}, {});
  // Each card's handler recolours both cards, but the first handler is made before the second card
  // exists. A shared list solves this: both handlers see it once it is full, and it lives on after
  // Fill has returned.
  auto cards = std::make_shared<std::vector<Ref<Image>>>();
  for (int avatar = 0; avatar < 2; ++avatar) {
    const Widget<Image> card = Kit::Rounded(row, {280, 330}, avatar == currentAvatar ? Kit::YELLOW : Kit::LILAC);
    card.SetName(avatar == 0 ? "GirlButton" : "BoyButton");
    Ui::Picture(card, avatar == 0 ? "Candy/Menu/Girl" : "Candy/Menu/Boy", {250, 290});
    cards->push_back(card);
    auto& button = card.Add<Core::AnimatedButton>();
    button.onClick.Connect(button, [this, avatar, home, cards] {
      // The cards are plain pictures with their own button and not made by Action, so the check on
      // the popup has to be written here.
      if (!Accepts()) return;
      Play("Button");
      currentAvatar = avatar;
      // The choice is saved before the home screen's picture is loaded, because CharacterPicture
      // answers with the character that is stored, not the one just tapped.
      SaveSettings(SettingType::Avatar);
      for (int i = 0; i < static_cast<int>(cards->size()); ++i) {
        if ((*cards)[i]) (*cards)[i]->color = i == avatar ? Kit::YELLOW : Kit::LILAC;
      }
      if (home && home->character) home->character.Get<Image>()->sprite = Assets::LoadSprite(CharacterPicture());
    });
  }

  // Sound and music: a slider each, off at 0 and on at 1.
  const Node switches = Layout::Column(panel, {.spacing = 30}).SetName("Switches").Place(Anchor::CENTER, {380, 90}, {});
  const auto addSlider = [&](const std::string& name, const std::string& icon, bool on, Color color) {
    const Node line = Layout::Row(switches, {.spacing = 30}).SetName(name);
    Kit::Icon(line, icon, 100, Kit::Darker(color));
    const Widget<Slider> slider = Kit::Slider(line, 320, color);
    // Whole numbers leave the slider only 0 and 1, which is why the handlers can cut the value to
    // an int and compare it with 1.
    slider->wholeNumbers = true;
    // The starting position is set without raising onChanged, so that opening the settings neither
    // saves anything nor plays a click.
    slider->SetValueSilently(on ? 1 : 0);
    return slider;
  };
  music_ = home ? home->music.Get() : nullptr;
  soundSlider = addSlider("SoundSlider", "sound", AppSound::Instance().isSoundEffectsEnabled(), Kit::SKY);
  musicSlider = addSlider("MusicSlider", "music", AppSound::Instance().isMusicEnabled(), Kit::PINK);
  soundSlider->onChanged.Connect(*this, [this](float value) { OnSoundSliderValueChanged(value); });
  musicSlider->onChanged.Connect(*this, [this](float value) { OnMusicSliderValueChanged(value); });

  const Node buttons = ButtonRow(panel);
  // Help and about: each an alert with its title and words.
  const auto note = [this, buttons](const std::string& title, const std::string& icon, Color color,
                                    const std::string& text) {
    // The title and the text are copied into the button's action, since the strings passed to
    // `note` are gone by the time it is tapped. The title also makes the button's name, such as
    // "HelpButton".
    Action(*this, buttons, {.text = title, .icon = icon, .color = color, .size = {340, 180}},
           [this, title, text] {
             if (Core::BaseScene* scene = parentScene.Get()) {
               scene->OpenPopup<AlertPopup>("Popups/AlertPopup", [&title, &text](AlertPopup& p) {
                 p.SetTitle(title);
                 p.SetText(text);
               });
             }
           })
        .Object()
        .SetName(title + "Button");
  };
  note("Help", "help", Kit::SKY, "Do you need help?");
  note("About", "info", Kit::GREEN, "Doces Combinados: troque os doces, junte três da mesma cor e vença as 30 fases!");
  // The button's address is kept so that EraseProgress can grey it out later.
  eraseProgressButton =
      &Action(*this, buttons, {.text = "Apagar", .icon = "trash", .color = Kit::RED, .size = {380, 180}},
              [this] { OnEraseProgressButtonPressed(); });
  eraseProgressButton->Object().SetName("EraseButton");
}

// A change counts only while the switch is allowed; otherwise the slider moves but nothing is
// stored or applied.
void SettingsPopup::OnSoundSliderValueChanged(float value) {
  if (!shouldAlowSoundSwitch) return;
  currentSound = static_cast<int>(value);
  SaveSettings(SettingType::Sound);
}

void SettingsPopup::OnMusicSliderValueChanged(float value) {
  if (!shouldAlowMusicSwitch) return;
  currentMusic = static_cast<int>(value);
  SaveSettings(SettingType::Music);
}

// Applies one setting from the current fields, so a caller must update the field first. All simply
// runs the three others in turn.
void SettingsPopup::SaveSettings(SettingType type) {
  switch (type) {
    case SettingType::All:
      SaveSettings(SettingType::Avatar);
      SaveSettings(SettingType::Sound);
      SaveSettings(SettingType::Music);
      return;
    case SettingType::Avatar:
      Progress::ChooseCharacter(currentAvatar);
      return;
    case SettingType::Sound: {
      const bool on = currentSound == 1;
      // The sound manager is told only of a real change. The click comes after it, so it is played
      // under the new setting.
      if (on != AppSound::Instance().isSoundEffectsEnabled()) Core::SoundManager::SetSoundEnabled(on);
      Play("Button");
      return;
    }
    case SettingType::Music: {
      const bool on = currentMusic == 1;
      if (on != AppSound::Instance().isMusicEnabled()) Core::SoundManager::SetMusicEnabled(on);
      Play("Button");
      // The setting and the tune are handled separately: without a tune to control, the choice has
      // still been stored by this point.
      if (!music_) return;
      if (on) {
        music_->Play();
      } else {
        music_->Stop();
      }
      return;
    }
  }
}

void SettingsPopup::OnEraseProgressButtonPressed() {
  Core::BaseScene* scene = parentScene.Get();
  if (!scene) return;
  // The confirmation opens over the settings, which stay open beneath it because the erasing
  // itself is done by this popup. OnResume is left unset, so refusing only closes the question.
  scene->OpenPopup<EraseProgressPopup>("Popups/EraseProgressPopup", [this](EraseProgressPopup& p) {
    p.Fill();
    p.OnEraseProgress = [this] { EraseProgress(); };
  });
}

void SettingsPopup::EraseProgress() {
  Core::BaseScene* scene = parentScene.Get();
  try {
    // The map's choice is forgotten first, so that the playing screen does not go back to a level
    // that is locked again. This happens even if the erasing then fails.
    Loader().lastSelectedLevel = 0;
    Progress::Erase();
    // The button is switched off only after Erase has returned. If it throws, these lines are
    // skipped, so the child can try again after the alert.
    if (eraseProgressButton) {
      Kit::SetColor(eraseProgressButton->Object(), Kit::GREY);
      eraseProgressButton->interactable = false;
    }
    if (scene) scene->OpenPopup<AlertPopup>("Popups/EraseProgressSuccess");
  } catch (const std::exception& error) {
    Log::Error("Could not erase progress. {}", error.what());
    if (scene) scene->OpenPopup<AlertPopup>("Popups/EraseProgressFail");
  }
}

// Must run before the first popup is opened, since OpenPopup finds them by these names. Several
// names share a class: TimedPopup serves two, and the three alerts with fixed words are AlertPopup
// underneath.
void RegisterAll() {
  Register<StartGamePopup>("StartGamePopup");
  Register<LevelGoalsPopup>("LevelGoalsPopup");
  Register<WinPopup>("WinPopup");
  Register<LosePopup>("LosePopup");
  Register<NoMovesOrTimePopup>("NoMovesOrTimePopup");
  Register<InGameSettingsPopup>("InGameSettingsPopup");
  Register<ExitGamePopup>("ExitGamePopup");
  Register<TimedPopup>("SpecialCandiesAwardPopup");
  Register<TimedPopup>("RegenLevelPopup");
  Register<BuyLivesPopup>("BuyLivesPopup");
  Register<BuyBoostersPopup>("BuyBoostersPopup");
  Register<BuyCoinsWithAdPopup>("BuyCoinsWithAdPopup");
  Register<AlertPopup>("AlertPopup");
  Alert("NotEnoughCoins", "Sem moedas", "Você não tem moedas suficientes.");
  Alert("EraseProgressSuccess", "Pronto!", "Seu progresso foi apagado.");
  Alert("EraseProgressFail", "Oooops...", "Não foi possível apagar o progresso.");
  Register<SpinWheelPopup>("SpinWheelPopup");
  Register<SpinWheelPrizePopup>("SpinWheelPrizePopup");
  Register<DailyBonusPopup>("DailyBonusPopup");
  Register<EraseProgressPopup>("EraseProgressPopup");
  Register<SettingsPopup>("SettingsPopup");
}

}  // namespace Tessaro::Game::Popups
