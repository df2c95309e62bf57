#include "games/candy/scenes/CandyPopups.h"

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/render/Screen.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/candy/shell/BoosterStock.h"
#include "games/candy/shell/Progress.h"
#include "games/candy/shell/SpinWheelRules.h"
#include "games/candy/shell/Transition.h"

namespace Tessaro::Game::Popups {
namespace {

using namespace Common;
using Vantor::Kelvaro::MoneySystem;
using AppSound = Vantor::Marrek::Sound::SoundManager;

LivesSystem* Lives() { return CandyGameManager::instance ? CandyGameManager::instance->livesSystem : nullptr; }

/// A row of buttons along the bottom of a panel.
Node ButtonRow(Node panel, float y = 130) {
  return Layout::Row(panel, {.spacing = 50}).SetName("Buttons").Place(Anchor::BOTTOM, {0, y}, {});
}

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

std::string BoosterName(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      return "Pirulito";
    case BoosterType::Bomb:
      return "Bombinha";
    case BoosterType::Switch:
      return "Troca";
    case BoosterType::ColorBomb:
      return "Brigadeirão";
  }
  return "";
}

std::string BoosterText(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      return "Destroi um doce à sua escolha.";
    case BoosterType::Bomb:
      return "Destroi os doces em volta do espaço escolhido.";
    case BoosterType::Switch:
      return "Troca dois doces vizinhos sem gastar jogada.";
    case BoosterType::ColorBomb:
      return "Vira uma bomba de cores no espaço escolhido.";
  }
  return "";
}

}  // namespace

Node Frame(Node root, Vec2 size, const std::string& title, Color color) {
  const Widget<Image> panel = Kit::Panel(root, size, Kit::PAPER);
  At(panel.SetName("Panel"), Anchor::CENTER, {0, -30});
  const Node ribbon = Kit::Pill(panel, {std::min(size.x * 0.8f, 1100.0f), 170}, color).SetName("Ribbon");
  At(ribbon, Anchor::TOP, {0, 20});
  Kit::Title(ribbon, title, 100, Kit::Darker(color)).Place(Anchor::CENTER, {0, 4}, {size.x * 0.74f, 140});
  // A phone's screen is short: the popups come smaller there, as the tuning says.
  const Vec2 screen = Engine::Screen::Size();
  const bool phone = screen.x / std::max(screen.y, 1.0f) > 1.7f;
  float scale = 1;
  if (phone && CandyGameManager::instance) scale = CandyGameManager::instance->gameConfig.smartphonePopupScale;
  if (scale <= 0) scale = 1;
  panel.SetScale({0.2f * scale, 0.2f * scale, 1});
  Tween::Scale(panel, Vec3(scale, scale, 1), 0.3f).Ease(Engine::Ease::OutBack);
  if (const Ref<Core::Popup> popup = root.Get<Core::Popup>()) popup->animated = true;
  return panel;
}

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
  return Game::Button(parent, options, [&popup, act = std::move(act)] {
    if (popup.Accepts()) act();
  });
}

/// The two ways on from a level's end: play it again, once there is a life for it, or go back to the map.
void EndButtons(Core::Popup& popup, Node row, const Kit::ButtonOptions& replay, const Kit::ButtonOptions& map,
                Scenes::GameScene& game) {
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
        Loader().lastSelectedLevel = numLevel;
        Core::Transition::LoadLevel(GAME_SCENE);
      });
  Idle::Add(play.Object(), {.pulse = 0.04f, .period = 1.2f});
}

void GoalsPopup::Fill(const Level& level, Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1500, 820}, "Nível " + std::to_string(level.id), Kit::SKY);
  Kit::Text(panel, "Objetivos", 70, Kit::SOFT_INK).Place(Anchor::TOP, {0, -200}, {900, 90});
  GoalRow(panel.AddChild("GoalGroup").Place(Anchor::CENTER, {0, -80}, {1300, 280}), level, 260);
  onClose = [&game] { game.StartGame(); };
  After(Seconds(2.4f), [this] { Close(); });
}

namespace {

/// The end popups' middle: the character, the stars, the score.
void EndMiddle(Node panel, int score, int stars, bool won) {
  const Node character = Ui::Picture(panel, CharacterPicture(), {360, 410}).SetName(won ? "Girl" : "Boy");
  At(character, Anchor::LEFT, {240, -40});
  Idle::Add(character, {.bob = 12, .period = 1.4f});
  const Node starHolder = panel.AddChild("StarsHolder").Place(Anchor::TOP, {120, -230}, {700, 200});
  const std::vector<Ref<Image>> shown = Stars(starHolder, stars, 190, 30);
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

}  // namespace

void WinPopup::Fill(const Level& level, int score, int stars, Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1500, 1000}, "Nível " + std::to_string(level.id), Kit::GREEN);
  Layout::Ignore(Kit::Confetti(panel));
  EndMiddle(panel, score, stars, true);
  Kit::Text(panel, "Você venceu!", 72, Kit::Darker(Kit::GREEN)).Place(Anchor::TOP, {120, -400}, {900, 90});
  EndButtons(*this, ButtonRow(panel), {.icon = "replay", .color = Kit::SKY, .size = 200},
             {.text = "Mapa", .icon = "grid", .color = Kit::GREEN, .size = {520, 200}}, game);
}

void LosePopup::Fill(const Level& level, Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1500, 1000}, "Nível " + std::to_string(level.id), Kit::RED);
  EndMiddle(panel, game.board.gameState().score, 0, false);
  Kit::Text(panel, "Não foi desta vez!", 72, Kit::Darker(Kit::RED)).Place(Anchor::TOP, {120, -400}, {900, 90});
  Ui::Picture(panel, "Candy/Menu/Cry", {160, 160}).At(Anchor::TOP_LEFT, {170, -230});
  EndButtons(*this, ButtonRow(panel), {.text = "De novo", .icon = "replay", .color = Kit::GREEN, .size = {520, 200}},
             {.text = "Mapa", .icon = "grid", .color = Kit::SKY, .size = {460, 200}}, game);
}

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
  Action(*this, row, {.text = std::to_string(price), .icon = "Kit/Coin", .color = Kit::GREEN, .size = {460, 200}},
         [this, &game, price] {
           CoinsSystem* coins = CandyGameManager::instance ? CandyGameManager::instance->coinsSystem : nullptr;
           if (coins && coins->Balance() >= price) {
             coins->SpendCoins(price);
             Kit::Play(Kit::Sounds::COIN);
             Close();
             game.Continue();
             return;
           }
           Play("Button");
           Close();
           Scenes::GameScene* scene = &game;
           game.scene->OpenPopup<CoinsForAdvertPopup>("Popups/BuyCoinsWithAdPopup", [scene](CoinsForAdvertPopup& p) {
             const Node panel = Frame(p.Object(), {1400, 900}, "Moedas", Kit::ORANGE);
             CloseButton(panel, p);
             Ui::Picture(panel, "Candy/Menu/Advert", {260, 260}).At(Anchor::CENTER, {-360, 40});
             Kit::Text(panel, "Assista a um vídeo e ganhe 200 moedas!", 64, Kit::INK)
                 .Place(Anchor::CENTER, {160, 40}, {760, 200});
             Action(p, ButtonRow(panel), {.text = "Assistir", .icon = "video", .color = Kit::GREEN, .size = {520, 200}},
                    [&p] {
                      Vantor::Kelvaro::AdmobController::Instance().ShowRewarded(
                          "candyRewarded", [] { MoneySystem::Instance().AddCoins(200); }, [] {});
                      p.Close();
                    })
                 .Object()
                 .SetName("WatchButton");
             p.onClose = [scene] { scene->After(Seconds(0.6f), [scene] { scene->OpenNoMovesOrTime(); }); };
           });
         })
      .Object()
      .SetName("PlayButton");
}

void InGameMenuPopup::Fill(Scenes::GameScene& game) {
  const Node panel = Frame(Object(), {1200, 900}, "Pausa", Kit::VIOLET);
  CloseButton(panel, *this);
  const Node row = Layout::Row(panel, {.spacing = 60}).Place(Anchor::CENTER, {0, 60}, {});
  const auto refresh = [](Node sound, Node music) {
    Kit::SetIcon(sound, AppSound::Instance().isSoundEffectsEnabled() ? "sound" : "mute");
    Kit::SetColor(music, AppSound::Instance().isMusicEnabled() ? Kit::PINK : Kit::GREY);
  };
  Core::AnimatedButton& sound = Action(*this, row, {.icon = "sound", .color = Kit::SKY, .size = 220}, [] {});
  sound.Object().SetName("SoundButton");
  Core::AnimatedButton& music = Action(*this, row, {.icon = "music", .color = Kit::PINK, .size = 220}, [] {});
  music.Object().SetName("MusicButton");
  const Node soundNode = sound.Object(), musicNode = music.Object();
  refresh(soundNode, musicNode);
  sound.onClick.Connect(sound, [=] {
    Core::SoundManager::ToggleSound();
    refresh(soundNode, musicNode);
  });
  music.onClick.Connect(music, [=] {
    Core::SoundManager::ToggleMusic();
    refresh(soundNode, musicNode);
  });
  const Node buttons = ButtonRow(panel);
  Action(*this, buttons, {.text = "Sair", .icon = "exit", .color = Kit::RED, .size = {400, 190}},
         [this, &game] {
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
                    [&p] {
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

void TimedPopup::OnStart() {
  Core::Popup::OnStart();
  const Node panel =
      Frame(Object(), {1200, 500}, regen ? "Gerando fase." : "Jogadas extras!", regen ? Kit::SKY : Kit::ORANGE);
  if (regen) {
    const Ref<Label> title = panel.Find("Ribbon/Text").Get<Label>();
    for (int i = 1; i <= 7; ++i) {
      After(Seconds(0.4f * static_cast<float>(i)), [title, i] {
        static const char* DOTS[] = {"Gerando fase.", "Gerando fase..", "Gerando fase..."};
        if (title) title->text = DOTS[i % 3];
      });
    }
    Kit::Text(panel, "Nenhuma jogada possível: misturando os doces!", 60, Kit::INK)
        .Place(Anchor::CENTER, {0, -40}, {1000, 160});
  } else {
    Kit::Text(panel, "As jogadas que sobraram viram doces especiais!", 60, Kit::INK)
        .Place(Anchor::CENTER, {0, -40}, {1000, 160});
    Layout::Ignore(Kit::Confetti(panel, 40));
  }
  After(Seconds(seconds), [this] { Close(); });
}

void BuyLivesPopup::Fill() {
  const GameConfiguration& config = Loader().gameConfig;
  const Node panel = Frame(Object(), {1300, 900}, "Vidas", Kit::RED);
  CloseButton(panel, *this);
  const Node hearts = Layout::Row(panel, {.spacing = 20}).Place(Anchor::CENTER, {0, 140}, {});
  const int lives = Lives() ? Lives()->Lives() : 0;
  for (int i = 0; i < config.maxLives; ++i) {
    const Widget<Image> heart = Ui::Picture(hearts, "Candy/Menu/Heart", {140, 140});
    if (i >= lives) heart->color = Color(0.4f, 0.4f, 0.45f, 0.6f);
  }
  Kit::Text(panel, "Encha suas vidas para continuar jogando!", 62, Kit::INK)
      .Place(Anchor::CENTER, {0, -40}, {1000, 150});
  Action(*this, ButtonRow(panel),
         {.text = std::to_string(config.livesRefillCost), .icon = "Kit/Coin", .color = Kit::GREEN, .size = {480, 200}},
         [this, cost = config.livesRefillCost] {
           CoinsSystem* coins = CandyGameManager::instance ? CandyGameManager::instance->coinsSystem : nullptr;
           LivesSystem* lives = Lives();
           if (!coins || !lives) return;
           if (coins->Balance() < cost) {
             Play("Error");
             if (const Node wallet = Object().Find("Panel/Short")) wallet.SetActive(true);
             return;
           }
           lives->RefillLives(true);
           Kit::Play(Kit::Sounds::COIN);
           Close();
         })
      .Object()
      .SetName("BuyButton");
  Kit::Text(panel, "Moedas insuficientes.", 54, Kit::RED)
      .SetName("Short")
      .Place(Anchor::BOTTOM, {0, 290}, {900, 70})
      .SetActive(false);
}

void BuyBoostersPopup::Fill(BoosterType type, Scenes::GameScene* game) {
  const GameConfiguration& config = Loader().gameConfig;
  const int amount = config.ingameBoosterAmount.contains(type) ? config.ingameBoosterAmount.at(type) : 1;
  const int cost = config.ingameBoosterCost.contains(type) ? config.ingameBoosterCost.at(type) : 0;
  const Node panel = Frame(Object(), {1300, 900}, BoosterName(type), Kit::VIOLET);
  CloseButton(panel, *this);
  static const char* PICTURES[] = {"Candy/Menu/Lollipop", "Candy/Menu/Bomb", "Candy/Menu/Switch", "Candy/Menu/Rainbow"};
  Ui::Picture(panel, PICTURES[static_cast<int>(type)], {240, 240}).At(Anchor::CENTER, {-380, 70});
  Kit::Title(panel, "x" + std::to_string(amount), 100, Kit::Darker(Kit::VIOLET))
      .Place(Anchor::CENTER, {-150, 70}, {200, 130});
  Kit::Text(panel, BoosterText(type), 58, Kit::INK).Place(Anchor::CENTER, {250, 70}, {560, 260});
  Action(*this, ButtonRow(panel),
         {.text = std::to_string(cost), .icon = "Kit/Coin", .color = Kit::GREEN, .size = {480, 200}},
         [this, type, amount, cost, game] {
           CoinsSystem* coins = CandyGameManager::instance ? CandyGameManager::instance->coinsSystem : nullptr;
           if (!coins) return;
           if (coins->Balance() < cost) {
             Play("Error");
             Object().Find("Panel/Short").SetActive(true);
             return;
           }
           // The price and the boosters it buys are kept in one write.
           Engine::Store::Together([&] {
             coins->SpendCoins(cost);
             BoosterStock::Add(type, amount);
           });
           Kit::Play(Kit::Sounds::COIN);
           if (game) game->ShowBoosters();
           Close();
         })
      .Object()
      .SetName("BuyButton");
  Kit::Text(panel, "Moedas insuficientes.", 54, Kit::RED)
      .SetName("Short")
      .Place(Anchor::BOTTOM, {0, 290}, {900, 70})
      .SetActive(false);
}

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
  Ui::Picture(panel, "Candy/Menu/WheelPointer", {130, 160})
      .SetName("Pointer")
      .Place(Anchor::CENTER, {-180, 420}, {130, 160})
      .SetAngle(180);
  const SpinWheelRules::Offer offer = SpinWheelRules::Open(Loader().gameConfig);
  isFreeSpin = offer.free;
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
  costText_ = wallet;
}

void SpinWheelPopup::Spin() {
  if (isSpinning) return;
  CandyGameManager& manager = Loader();
  if (!isFreeSpin) {
    if (!manager.coinsSystem || manager.coinsSystem->Balance() < spinCost) {
      Close();
      parentScene->OpenPopup<AlertPopup>("Popups/AlertPopup",
                                         [](AlertPopup& p) { p.SetText("Moedas insuficientes para girar."); });
      return;
    }
    manager.coinsSystem->SpendCoins(spinCost);
    if (costText_) costText_->text = Coins(MoneySystem::Instance().GetPlayerCoinsInt());
  }
  isSpinning = true;
  selectedItem = Random::Range(0, static_cast<int>(std::min<size_t>(spinWheelItems.size(), 8)));
  SpinWheelRules::RecordSpin();
  Play("BoosterAward");
  // Five turns and then the chosen sector under the pointer.
  Tween::Rotate(wheel_, 360.0f * 5 + 45.0f * static_cast<float>(selectedItem), 4.0f)
      .Ease(Engine::Ease::OutQuad)
      .OnComplete({*this, [this] { OnSpinWheelAnimationFinished(); }});
}

void SpinWheelPopup::OnSpinWheelAnimationFinished() {
  if (spinWheelItems.empty()) return;
  const SpinWheelItem item = spinWheelItems[selectedItem];
  CandyGameManager& manager = Loader();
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

void AlertPopup::SetText(const std::string& text) {
  const Node panel = Frame(Object(), {1200, 700}, "Aviso", Kit::SKY);
  CloseButton(panel, *this);
  Kit::Text(panel, text, 70, Kit::INK).Place(Anchor::CENTER, {0, -20}, {1000, 260});
  Action(*this, ButtonRow(panel, 110), {.text = "Ok", .icon = "check", .color = Kit::GREEN, .size = {400, 180}},
         [this] { Close(); })
      .Object()
      .SetName("OkButton");
}

void SettingsPopup::Fill(Scenes::HomeScene* home) {
  const Node panel = Frame(Object(), {1400, 1050}, "Ajustes", Kit::VIOLET);
  CloseButton(panel, *this);
  Kit::Text(panel, "Personagem", 62, Kit::SOFT_INK).Place(Anchor::TOP, {0, -200}, {900, 80});
  const Node row = Layout::Row(panel, {.spacing = 80}).Place(Anchor::CENTER, {0, 80}, {});
  const int chosen = Vantor::Kelvaro::CurrentProfile().match3Data->GetCurrentAvatar();
  auto cards = std::make_shared<std::vector<Ref<Image>>>();
  for (int avatar = 0; avatar < 2; ++avatar) {
    const Widget<Image> card = Kit::Rounded(row, {320, 360}, avatar == chosen ? Kit::YELLOW : Kit::LILAC);
    card.SetName(avatar == 0 ? "GirlButton" : "BoyButton");
    Ui::Picture(card, avatar == 0 ? "Candy/Menu/Girl" : "Candy/Menu/Boy", {280, 320});
    cards->push_back(card);
    auto& button = card.Add<Core::AnimatedButton>();
    button.onClick.Connect(button, [this, avatar, home, cards] {
      if (!Accepts()) return;
      Kit::Play(Kit::Sounds::TAP);
      Progress::ChooseCharacter(avatar);
      for (int i = 0; i < static_cast<int>(cards->size()); ++i) {
        if ((*cards)[i]) (*cards)[i]->color = i == avatar ? Kit::YELLOW : Kit::LILAC;
      }
      if (home && home->character) home->character.Get<Image>()->sprite = Assets::LoadSprite(CharacterPicture());
    });
  }
  Action(*this, ButtonRow(panel), {.text = "Apagar progresso", .icon = "trash", .color = Kit::RED, .size = {700, 190}},
         [this, home] {
           Close();
           if (!home || !home->scene) return;
           home->scene->OpenPopup<AlertPopup>("Popups/ErasePopup", [](AlertPopup& p) {
             const Node panel = Frame(p.Object(), {1300, 850}, "Apagar progresso", Kit::RED);
             CloseButton(panel, p);
             Kit::Text(panel, "Tem certeza? As fases voltam para a primeira.", 64, Kit::INK)
                 .Place(Anchor::CENTER, {0, 40}, {1000, 220});
             const Node row = ButtonRow(panel);
             Action(p, row, {.text = "Não", .icon = "close", .color = Kit::SKY, .size = {360, 190}},
                    [&p] { p.Close(); })
                 .Object()
                 .SetName("NoButton");
             Action(p, row, {.text = "Apagar", .icon = "trash", .color = Kit::RED, .size = {420, 190}},
                    [&p] {
                      Progress::Erase();
                      Play("PopupClose");
                      p.Close();
                    })
                 .Object()
                 .SetName("EraseButton");
           });
         })
      .Object()
      .SetName("EraseButton");
}

void RegisterAll() {
  Register<StartGamePopup>("StartGamePopup");
  Register<GoalsPopup>("GoalsPopup");
  Register<WinPopup>("WinPopup");
  Register<LosePopup>("LosePopup");
  Register<NoMovesOrTimePopup>("NoMovesOrTimePopup");
  Register<InGameMenuPopup>("InGameMenuPopup");
  Register<ExitGamePopup>("ExitGamePopup");
  Register<TimedPopup>("SpecialCandiesAwardPopup");
  Register<TimedPopup>("RegenLevelPopup");
  Register<BuyLivesPopup>("BuyLivesPopup");
  Register<BuyBoostersPopup>("BuyBoostersPopup");
  Register<CoinsForAdvertPopup>("BuyCoinsWithAdPopup");
  Register<AlertPopup>("AlertPopup");
  Register<SpinWheelPopup>("SpinWheelPopup");
  Register<SpinWheelPrizePopup>("SpinWheelPrizePopup");
  Register<AlertPopup>("ErasePopup");
  Register<SettingsPopup>("SettingsPopup");
}

}  // namespace Tessaro::Game::Popups
