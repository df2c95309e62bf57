// The display over every world scene: the coins at the top right, the countdown of a timed quest at the top, and
// the shared canvas that the game room's machines show their downloads on.
#include "world/hud/HudScene.h"
#include "app/tables/Scenes.h"
#include "framework/ui/kit/Kit.h"
#include "world/hud/DisplayPieces.h"
#include "world/hud/UISceneManager.h"
#include "world/quests/QuestScreens.h"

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

}  // namespace

void BuildHud(Node root) {
  auto& hud = root.AddChild("UISceneManager").Add<UISceneManager>();
  const Node shared = Ui::Screen(root, "UISharedCanvas");
  // A game's download on a card of its own, as the display's other panels are, low, below the child.
  const Node download =
      shared.AddChild("AddressableDownloadView").Place(Anchor::BOTTOM, {0, 300}, {760, 420}).SetActive(false);
  Kit::Rounded(download, {760, 370}, WHITE, 110).Stretch({.top = 50});
  Kit::Tag(download, {.text = "Baixando o jogo", .color = Kit::VIOLET, .size = {560, 100}}).At(Anchor::TOP, {0, -10});
  Kit::DownloadView(download).At(Anchor::CENTER, {0, -30});
  hud.SharedCanvas = shared;

  const Node canvas = Ui::Screen(root, "HudCanvas");
  const auto coins = Kit::CoinCounter(canvas).At(Anchor::TOP_RIGHT, {-260, -110});
  canvas.AddChild("Coins").Add<CoinsUI>()._coinsText = coins.label;
  BuildDisplayPieces(root, canvas);
  const auto countdown = Kit::Title(canvas, "", 160).At(Anchor::TOP, {0, -150});
  countdown.SetName("Countdown").SetActive(false);
  hud._countdownText = countdown;
  hud._canvasList = {canvas};
  BuildQuestHud(root, canvas);
}

void RegisterHud() {
  Engine::Stage::Register(Scenes::METAVERSE_UI, BuildHud);
  Templates::Register("World/RewardCanvas", BuildRewardCanvas);
}

}  // namespace Vantor::Kelvaro::Metaverse
