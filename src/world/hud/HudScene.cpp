// The display over every world scene: the phone at the top left, the coins and the boosts at the top right, the
// countdown of a timed quest at the top, the dances and phrases at the bottom, and the shared canvas that the game
// room's machines show their downloads on. Above them all, the win and lose panels and the block of a stalled network.
#include "world/hud/HudScene.h"
#include "app/tables/Scenes.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/boosts/PlayerSkills.h"
#include "world/emotes/Emotes.h"
#include "world/hud/UISceneManager.h"
#include "world/input/PlayerMovementInput.h"
#include "world/phone/Smartphone.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

void BuildRewardCanvas(Node root) {
  auto& reward = root.Add<RewardCanvas>();
  // A quick pop-up: the component's own times suit a slow one.
  reward._duration = 3;
  reward._contentScaleTime = 0.5f;
  reward._shineRotationTime = 1.5f;
  reward._shineScaleTime = 0.6f;
  const Node canvas = Ui::Screen(root, "RewardScreen", {.sortingOrder = Kit::Order::DIALOG});
  reward._canvasGroup = canvas.Add<CanvasGroup>();
  reward._content = canvas.AddChild("Content").Place(Anchor::CENTER, {0, 60}, {700, 700});
  reward._rays = Kit::Rays(reward._content, 900);
  Kit::Rounded(reward._content, {460, 460}, WHITE, 230);
  reward._rewardIcon = Ui::Picture(reward._content, "", {380, 380}).SetName("RewardIcon");
  reward._shine = Ui::Picture(reward._content, "Kit/Sparkle", {80, 80}).SetName("Shine");
  Kit::Title(reward._content, "Você ganhou!", 110).At(Anchor::BOTTOM, {0, -120});
}

/// A panel with its picture, its words and a button on to the plaza.
Node GameOverPanel(Node parent, GameOverUI& gameOver, const char* name, bool won) {
  const Node screen = parent.AddChild(name).Stretch();
  Ui::Fill(screen, Kit::INK.WithAlpha(0.55f))->blocksPointer = true;
  const Node panel = Kit::Panel(screen, {1100, 820}, won ? Kit::YELLOW : Kit::SKY).SetName("Panel");
  if (won) {
    Kit::Rays(panel, 1000).At(Anchor::CENTER, {0, 120});
    Kit::Confetti(screen);
  }
  Kit::Icon(panel, won ? "World/Hud/Trophy" : "World/Hud/Try", 340).At(Anchor::CENTER, {0, 130});
  Kit::Title(panel, won ? "Você venceu!" : "Não foi desta vez!", 110).Place(Anchor::CENTER, {0, -120}, {1000, 160});
  Kit::Button(panel, {.text = "Continuar", .icon = "next", .color = Kit::GREEN, .size = {480, 170}})
      .At(Anchor::BOTTOM, {0, 120})
      ->onClick.Connect(gameOver, &GameOverUI::OnClickContinue);
  screen.SetActive(false);
  return screen;
}

void BuildOverlays(Node root) {
  const Node over = Ui::Screen(root, "OverlayCanvas", {.sortingOrder = Kit::Order::DIALOG + 5});
  const Node end = over.AddChild("GameOver").Stretch();
  auto& gameOver = end.Add<GameOverUI>();
  gameOver._win = GameOverPanel(end, gameOver, "Win", true);
  gameOver._lose = GameOverPanel(end, gameOver, "Lose", false);

  const Node block = over.AddChild("BlockPlayer").Stretch();
  auto& blocker = block.Add<BlockPlayerUI>();
  const Widget<Image> image = Ui::Fill(block.AddChild("BlockImage").Stretch(), Kit::INK.WithAlpha(0.5f));
  image->blocksPointer = true;
  blocker._blockImage = image;
  blocker._iconImage = Ui::Picture(image, "Kit/Ring", {220, 220}).SetName("Icon");
  blocker._iconImage.Get<Image>()->color = WHITE;
}

}  // namespace

void BuildHud(Node root) {
  auto& hud = root.AddChild("UISceneManager").Add<UISceneManager>();
  const Node shared = Ui::Screen(root, "UISharedCanvas");
  Kit::DownloadView(shared).SetName("AddressableDownloadView").SetActive(false);
  hud.SharedCanvas = shared;

  const Node canvas = Ui::Screen(root, "HudCanvas");
  const auto coins = Kit::CoinCounter(canvas).At(Anchor::TOP_RIGHT, {-260, -110});
  canvas.AddChild("Coins").Add<CoinsUI>()._coinsText = coins.label;
  const auto countdown = Kit::Title(canvas, "", 160).At(Anchor::TOP, {0, -150});
  countdown.SetName("Countdown").SetActive(false);
  hud._countdownText = countdown;
  BuildSkillsPanel(canvas);
  BuildInteractionPanel(canvas);
  BuildSmartphone(root, canvas);
  hud._canvasList = {canvas};
  BuildOverlays(root);
}

void RegisterHud() {
  Engine::Stage::Register(Scenes::METAVERSE_UI, BuildHud);
  Templates::Register("World/RewardCanvas", BuildRewardCanvas);
  // Locking stops the child's avatar, and frees it again.
  UISceneManager::lockAvatar = [](bool locked) {
    if (Player::Local && Player::Local->IsSpawned()) {
      Player::Local->SetPlayerState(locked ? PlayerState::STOP : PlayerState::MOVING);
    }
  };
  UISceneManager::stopInput = [] {
    PlayerMovementInput::Shared().MoveInput(Vec2(0));
    PlayerMovementInput::Shared().StopLookRotation();
  };
  PlayerNetworkControll::setBlock = [](bool blocked) {
    if (BlockPlayerUI::Instance) BlockPlayerUI::Instance->SetBlock(blocked);
  };
}

}  // namespace Vantor::Kelvaro::Metaverse
