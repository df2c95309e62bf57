// The island hub: a row of islands, of which the one in front is large and its neighbours lie further out at sea.
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Kit.h"
#include "home/hub/HubWorldController.h"
#include "home/hub/IslandController.h"
#include "home/hub/IslandProps.h"
#include "home/hub/PanController.h"
#include "home/scenes/HomeScenes.h"
#include "home/scenes/IslandCatalogue.h"
#include "home/scenes/Seascape.h"

namespace Vantor::Kelvaro::Home {
namespace {

using namespace HubWorld;

// World units from one island's middle to the next. The positions, `Recede` and the length of the
// sea all derive from it, so they stay in step. Ten islands span 9 * 10.6 = 95.4.
constexpr float ISLAND_GAP = 10.6f;
constexpr int SIGNS_ORDER = 10;

// Needs the island's scene fields filled in first: an empty scene name gives the plate its
// coming-soon tag, and `IsAddressable` decides whether there is a download view. Without one,
// `onDownloadClick` goes unused.
void BuildSigns(Node body, const IslandEntry& entry, IslandController& island, Action onDownloadClick) {
  const Node signs = body.AddChild("Signs").SetScale(Seascape::CANVAS_UNIT);
  auto& canvas = signs.Add<Canvas>();
  canvas.mode = CanvasMode::World;
  canvas.sortingOrder = SIGNS_ORDER;
  signs.Add<PanThrough>();

  const Node plate =
      Seascape::BuildNamePlate(signs, entry.title, entry.Icon(), entry.color, island.GetSceneName().empty());
  island.labelTag = plate.SetAnchoredPosition({0, -296}).SetActive(false).Add<LabelTag>();
  if (!island.IsAddressable) return;

  island._addressableDownloadView = Kit::DownloadView(signs).At(Anchor::CENTER, {0, -90});
  const Node button = island._addressableDownloadView->downloadButton.SetActive(false);
  button.Get<Button>()->onClick.Connect(std::move(onDownloadClick));
  Idle::Add(button, {.pulse = 0.05f, .period = 1.2f});
}

// `hub.cam` must be set before this runs, as `Recede` takes its camera from there. The body holds
// the scenery and the signs; the snap anchor stays outside it, on the node that marks the island's
// place.
IslandController& BuildIsland(Node parent, const IslandEntry& entry, float x, HubWorldController& hub) {
  const Node node = parent.AddChild(entry.name).SetPosition(Vec2(x, 0));
  node.AddChild("Anchor").SetPosition(Vec2(0, Seascape::EYE_HEIGHT)).Add<SnapAnchor>();
  auto& island = node.Add<IslandController>();
  island.island = entry.island;
  island.startingIsland = entry.island == Island::Happiness;
  // A game that is not in this build yet leaves its island waiting, as one still to come.
  const std::string scene = Stage::IsRegistered(entry.scene) ? entry.scene : "";
  // A scene with a package label is stored in `_sceneNameAddressable`, one without in `_scene`;
  // the other field is left alone.
  island._label = Stage::PackageOf(scene);
  island.IsAddressable = !island._label.empty();
  (island.IsAddressable ? island._sceneNameAddressable : island._scene) = scene;

  const Node body = node.AddChild(std::string(entry.name) + "Island");
  auto& recede = body.Add<Recede>();
  recede.camera = hub.cam->Object();
  recede.distance = ISLAND_GAP;
  recede.farScale = 0.54f;
  recede.farRise = 2.5f;
  recede.scenery = Seascape::BuildScenery(body, entry.name);
  recede.sight = 1.95f * ISLAND_GAP;

  // Shared by the island and its download button, so a tap on either ends in the same
  // `OnIslandClick`.
  const Action onClick(hub, [&hub, &island] { hub.OnIslandClick(island); });
  Seascape::MakeTappable(body, recede.scenery).onClick.Connect(onClick);
  BuildSigns(body, entry, island, onClick);
  return island;
}

}  // namespace

void BuildIslandsScene(Node root) {
  Camera& camera = Seascape::BuildCamera(root);
  const Node hubObject = root.AddChild("Hub");
  hubObject.Add<HubWorldNavigation>().itemClickAudio = AudioClip(Kit::Sounds::SPARKLE);
  auto& hub = hubObject.Add<HubWorldController>();
  hub.cam = camera;
  auto& snap = hubObject.Add<SnapController>();
  snap.CameraTransform = camera.Object();

  Seascape::BuildSea(root, camera.Object(), ISLAND_GAP * (std::size(ISLANDS) - 1));
  const Node islands = root.AddChild("Islands");
  for (const IslandEntry& entry : ISLANDS) {
    // The size is read before the push, so it is the new island's index: the first lands at x = 0,
    // the fifth at 42.4.
    snap.islands.push_back(BuildIsland(islands, entry, ISLAND_GAP * snap.islands.size(), hub));
  }
  Seascape::BuildDragSurface(root, camera).Add<PanController>();
}

}  // namespace Vantor::Kelvaro::Home
