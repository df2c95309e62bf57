#include "app/loading/HexagonAnimation.h"
#include "app/loading/SlimeTransitionAnimation.h"
#include "app/scenes/Builders.h"
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro {
namespace {

using Loadings::LoadingSceneController;

/// Of the screen's diagonal: the slime's wavy edge lies well inside its box.
constexpr float SLIME_SIZE = 1.2f;
/// Of its size: the slime's wavy edge dips to 0.432 of it from the middle, and is soft for a pixel.
constexpr float SLIME_SOLID_REACH = 0.43f;
constexpr float SLIME_TIME = 0.7f;
/// How far the green rim reaches beyond the mask, as a fraction of its size.
constexpr float SLIME_RIM = 0.06f;

/// From the middle of one tile to the next.
const Vec2 TILE_STEP{433, 375};
/// Short enough for the last tile to lie flat before the first one reports.
constexpr float TILE_DELAY = 0.55f;
constexpr float HOST_POP_TIME = 0.3f;

/// The host on his cloud, the label, and the gem's medallion.
Node BuildHost(Node parent, LoadingSceneController& controller) {
  const Node host = parent.AddChild("Host").Stretch();
  const auto spot = [&](const char* name, Vec2 position) {
    return host.AddChild(name).Place(Anchor::CENTER, position, {0, 0});
  };

  controller.switchesContainer = spot("Gem", {400, 110}).SetActive(false);
  Kit::Rays(controller.switchesContainer, 1100);
  Ui::Picture(controller.switchesContainer, "Loading/Medallion");
  const Widget<Image> gem = Ui::Picture(controller.switchesContainer, "", Vec2(400)).SetName("GemImage");
  Idle::Add(gem, {.pulse = 0.05f, .period = 1, .spin = 30, .unscaled = true});
  controller.gemImage = gem;

  controller.quenloObject = spot("Quenlo", {0, 130});
  const Node rider = controller.quenloObject.AddChild("Rider");
  Ui::Picture(rider, "Kit/Glow", Vec2(1150))->color = WHITE.WithAlpha(0.5f);
  Ui::Picture(rider, "Loading/Cloud").At(Anchor::CENTER, {0, -340});
  Ui::Picture(rider, "Mascot/Quenlo").At(Anchor::CENTER, {0, 60});
  Idle::Add(rider, {.bob = 22, .sway = 3, .period = 1.4f, .unscaled = true});

  controller.loadingTextObject = spot("Label", {0, -510});
  Kit::Title(controller.loadingTextObject, "Carregando...", 116).Place(Anchor::CENTER, {80, 0}, {820, 170});
  Kit::Spinner(controller.loadingTextObject, 120).SetAnchoredPosition({-400, 0});

  controller.quenloReference = spot("QuenloReference", {-440, 130});
  controller.textReference = spot("TextReference", {0, -540});
  return host;
}

/// Answers the screen-sized object that shows through the slime.
Node BuildSlime(Node slime, Vec2 screenSize, LoadingSceneController& controller) {
  auto& animation = slime.Add<SlimeTransitionAnimation>();
  animation.targetSize = glm::length(screenSize) * SLIME_SIZE;
  animation.solidReach = SLIME_SOLID_REACH;
  animation.animTime = SLIME_TIME;
  animation.showAudio = AudioClip("Loading/slime_in");
  animation.hideAudio = AudioClip("Loading/slime_out");
  animation.loadingSceneController = controller;

  auto& rim = slime.AddChild("Rim").Stretch(Vec2(-SLIME_RIM), Vec2(1 + SLIME_RIM)).Add<InvertedMaskImage>();
  const Widget<Image> mask = Ui::Panel(slime, "Loading/Slime").Stretch().SetName("Mask");
  mask.Add<Mask>();
  rim.sprite = Assets::LoadSprite("Loading/SlimeRim");
  rim.mask = mask;

  const Node view = mask.AddChild("View").Place(Anchor::CENTER, {0, 0}, screenSize);
  Kit::Background(view);
  return view;
}

void BuildTiles(Node field, Vec2 screenSize) {
  const glm::ivec2 reach = glm::ceil(screenSize / TILE_STEP / 2.0f);
  for (int row = -reach.y; row <= reach.y; ++row) {
    for (int column = -reach.x; column <= reach.x; ++column) {
      const Vec2 cell(column + (row % 2 == 0 ? 0 : 0.5f), row);
      Ui::Picture(field, "Loading/Tile").At(Anchor::CENTER, cell * TILE_STEP).Add<HexagonAnimation>().rotateDelay =
          TILE_DELAY;
    }
  }
}

}  // namespace

void BuildLoadingScene(Node root, LoadingDecoration decoration) {
  const Node screen = Ui::Screen(root, "LoadingCanvas", {.sortingOrder = Kit::Order::TRANSITION});
  auto& controller = screen.Add<LoadingSceneController>();
  Ui::Fill(screen, WHITE.WithAlpha(0)).SetName("PointerBlocker");

  const bool usesSlime = decoration == LoadingDecoration::Slime;
  const Node slime = screen.AddChild("Slime").Place(Anchor::CENTER, {0, 0}, {0, 0}).SetActive(usesSlime);
  const Node view = BuildSlime(slime, screen.Size(), controller);
  BuildTiles(screen.AddChild("Tiles").Stretch().SetActive(!usesSlime), screen.Size());

  const Node host = BuildHost(usesSlime ? view : screen, controller);
  if (usesSlime) {
    controller.transitionAnimation = slime.Get<TransitionAnimation>();
  } else {
    Tween::Scale(host, 1, HOST_POP_TIME).From(0).Delay(TILE_DELAY).Ease(Ease::OutBack);
    controller.onLeaving.Connect(host, [host] { Tween::Scale(host, 0, HOST_POP_TIME).Ease(Ease::InBack); });
  }
}

}  // namespace Vantor::Kelvaro
