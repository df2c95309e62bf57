// The display's pieces beyond its core: the phone at the top left, the boosts under the coins, the dances and phrases
// at the bottom, and above them all the win and lose panels and the block of a stalled network.
#include "world/hud/DisplayPieces.h"

#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/boosts/PlayerSkills.h"
#include "world/emotes/Emotes.h"
#include "world/hud/UISceneManager.h"
#include "world/input/PlayerMovementInput.h"
#include "world/phone/Smartphone.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

/// A panel with its picture, its words and a button on to the plaza.
Node GameOverPanel(Node parent, GameOverUI& gameOver, const char* name, bool won) {
  const Node screen = parent.AddChild(name).Stretch();
  Ui::Fill(screen, Kit::INK.WithAlpha(0.55f))->blocksPointer = true;
  const Node panel = Kit::Panel(screen, {1100, 820}, won ? Kit::YELLOW : Kit::SKY).SetName("Panel");
  if (won) {
    Kit::Rays(panel, 1000).At(Anchor::CENTER, {0, 120});
    // Behind the panel, so that it never falls over the words or the button.
    Kit::Confetti(screen).SetSiblingIndex(panel.SiblingIndex());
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
  // A quarter of a ring turns on a faint whole one, so that the child sees the world is busy, not stuck.
  Ui::Picture(image, "Kit/Ring", {220, 220}).SetName("Track")->color = WHITE.WithAlpha(0.3f);
  const Widget<Image> arc = Ui::Picture(image, "Kit/Ring", {220, 220}).SetName("Icon");
  arc->color = WHITE;
  arc->fillFrom = FillFrom::Clockwise;
  arc->fillAmount = 0.25f;
  blocker._iconImage = arc;
}

}  // namespace

void BuildDisplayPieces(Node root, Node canvas) {
  BuildSkillsPanel(canvas);
  BuildInteractionPanel(canvas);
  BuildSmartphone(root, canvas);
  BuildOverlays(root);
}

void RegisterDisplayPieces() {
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
  // The avatar's state sets the stick's filter, once there is a display that holds one.
  Player::setJoystickFilter = [](std::shared_ptr<IInputFilter> filter) {
    if (UISceneManager::Instance && UISceneManager::Instance->_UIjoystick) {
      UISceneManager::Instance->_UIjoystick->SetInput(std::move(filter));
    }
  };
  PlayerNetworkControll::setBlock = [](bool blocked) {
    if (BlockPlayerUI::Instance) BlockPlayerUI::Instance->SetBlock(blocked);
  };
}

}  // namespace Vantor::Kelvaro::Metaverse
