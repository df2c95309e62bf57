/*
 * Builds the two covers that stand over the game during a wait: a loading spinner, registered as a
 * template, and the world's load screen, registered as a scene of its own. The view components
 * added here carry the behaviour; the builders supply pictures, idle motion and texts.
 */
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/scenes/dialogs/Dialogs.h"
#include "framework/ui/covers/LoadScreenView.h"
#include "framework/ui/covers/LoadingSpinnerView.h"

namespace Vantor::Marrek {
namespace {

void BuildSpinner(Node root) {
  auto& view = root.Add<LoadingSpinnerView>();
  view.canvasGroup = root.Add<CanvasGroup>();
  // Invisible until the alpha of this group is raised.
  view.canvasGroup->alpha = 0;
  Kit::Backdrop(root, Kit::Order::SPINNER);
  const Node spinner = Kit::Spinner(root, 420, Kit::YELLOW).SetAnchoredPosition({0, 80});
  Idle::Add(Kit::Icon(spinner, "Kit/Decor/Star", 210), {.sway = 12, .pulse = 0.08f, .period = 1.4f});
  Kit::Title(root, "Carregando...", 96).Place(Anchor::CENTER, {0, -260}, {1200, 140});
}

void BuildWorldLoadScreen(Node root) {
  const Node screen = Ui::Screen(root, "LoadScreen", {.sortingOrder = Kit::Order::TRANSITION});
  screen.Add<LoadScreenView>();
  // Keeps taps from reaching what lies under the load screen.
  Kit::Background(screen, Kit::Colorway::Night).Get<Image>()->blocksPointer = true;

  const Node world = screen.AddChild("World").Place(Anchor::CENTER, {0, 190}, {0, 0});
  Ui::Picture(world, "Kit/Glow", {1200, 1200})->color = Kit::SKY;
  Kit::Sparkles(world, {1500, 900});
  Idle::Add(Ui::Picture(world, "LoadScreen/World", {560, 560}), {.bob = 14, .sway = 5});
  const Node orbit = world.AddChild("Orbit");
  // Turning the empty node carries the rocket, 410 from its centre, in a circle around the world,
  // whose own edge is at 280.
  Idle::Add(orbit, {.spin = -70});
  Ui::Picture(orbit, "LoadScreen/Rocket", {240, 240}).SetAngle(-45).At(Anchor::CENTER, {0, 410});

  Kit::Title(screen, "Viajando para o mundo...", 116).Place(Anchor::BOTTOM, {0, 360}, {1700, 170});
  Kit::ProgressBar(screen, {1300, 96}, Kit::ORANGE).At(Anchor::BOTTOM, {0, 190}).Add<LoadingSceneBar>();
}

}  // namespace

void RegisterCovers() {
  Templates::Register(LoadingSpinnerView::RESOURCES_PATH, BuildSpinner);
  Stage::Register(LoadScreenView::TransitionSceneName, BuildWorldLoadScreen);
}

}  // namespace Vantor::Marrek
