#include "world/places/GameRoom.h"

#include "app/tables/AlertTemplates.h"
#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/content/AddressablesDownloadManager.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/kit/Kit.h"
#include "home/scenes/IslandCatalogue.h"
#include "world/hud/UISceneManager.h"
#include "world/places/WorldPlaces.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
namespace Downloads = Marrek::Addressables::AddressablesDownloadManager;

void LockHud(bool locked) {
  if (UISceneManager::Instance) UISceneManager::Instance->LockInteraction(locked);
}

}  // namespace

void Arcade::OnWake() {
  if (_leanSelectable) _leanSelectable->onSelect.Connect(*this, &Arcade::OnClick);
}

void Arcade::OnDestroy() {
  if (mine_) busy_ = false;
}

Node Arcade::DownloadViewObject() const {
  for (const Scene& scene : Stage::Loaded()) {
    if (const Node canvas = scene.Root().Find(UI_SHARED_CANVAS)) return canvas.Find(ADDRESSABLE_DOWNLOAD_VIEW);
  }
  return {};
}

void Arcade::OnClick() {
  if (_leanSelectable) _leanSelectable->Deselect();
  // One check or download at a time, of whichever machine.
  if (busy_) return;
  if (PlayerMetaverseState::ChangeSceneIsBlock()) return;
  if (const Node view = DownloadViewObject()) {
    view.SetActive(true);
    _downloadView = view.GetInChildren<HubWorld::AddressableDownloadView>();
  }
  if (_downloadView) {
    _downloadView->SetActiveDownloadButton(false);
    _downloadView->OnDownloadProgress(0);
  }
  busy_ = mine_ = true;
  if (_label.empty()) {
    OnChecked(true);
    return;
  }
  Downloads::IsLabelDownloadedAsync(_label, {*this, [this](bool downloaded) { OnChecked(downloaded); }});
}

void Arcade::OnChecked(bool downloaded) {
  if (downloaded) {
    OpenGame();
    return;
  }
  LockHud(true);
  if (_downloadView) _downloadView->SetActiveDownloadLayout(true);
  StartRoutine(Downloads::DownloadAssetsAsync(_label, {}, {*this, [this] { OpenGame(); }},
                                              {*this, [this] { OnDownloadFailed(); }},
                                              {*this, [this](float progress) {
                                                 if (!_downloadView) return;
                                                 _downloadView->SetActiveDownloadLayout(true);
                                                 _downloadView->OnDownloadProgress(progress);
                                               }}));
}

void Arcade::OpenGame() {
  if (_downloadView) _downloadView->SetActiveDownloadLayout(false);
  // The world is left, and the display with it: its lock goes along.
  Navigator::NavigateOutsideMetaverse(_assetSceneReference);
}

void Arcade::OnDownloadFailed() {
  busy_ = mine_ = false;
  if (const Node view = DownloadViewObject()) view.SetActive(false);
  LockHud(false);
  if (_leanSelectable) _leanSelectable->Deselect();
  AlertTemplates::DisplayGameDownloadError();
}

void GameroomSession::OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) {
  SpawnAvatar(runner, localPlayer, _spawnPositionAsset.Get(_defaultPlayerPosition), {0, 0, 0});
}

namespace {

/// The name broken at the space nearest its middle; a name of one word as it is.
std::string OnTwoLines(std::string name) {
  const size_t middle = name.size() / 2;
  const size_t before = name.rfind(' ', middle), after = name.find(' ', middle);
  if (before == std::string::npos && after == std::string::npos) return name;
  const bool takeBefore =
      after == std::string::npos || (before != std::string::npos && middle - before <= after - middle);
  name[takeBefore ? before : after] = '\n';
  return name;
}

/// A machine with its game's name lit over it and the island's picture on its screen.
void BuildArcade(Node root, const Home::IslandEntry& entry, Vec3 at, float yaw) {
  const Node machine =
      PlaceModel(root, "World/Places/Arcade", at, yaw, false).SetName(std::string("Arcade") + entry.name);
  auto& arcade = machine.Add<Arcade>();
  arcade._label = Stage::PackageOf(entry.scene);
  arcade._assetSceneReference = Marrek::Navigation::SceneReference(entry.scene);
  const Node tap = machine.AddChild("Tap");
  tap.Add<BoxCollider3D>(Vec3(2.4f, 5.2f, 2.4f)).center = {0, 2.6f, 0};
  arcade._leanSelectable = tap.Add<Selectable3D>();

  // Canvases face the way a model's back does: turned round, they face the room with the machine.
  // Big enough to read from the rug, on two lines, so that neighbours' signs keep apart.
  const std::string title = OnTwoLines(entry.title);
  const bool twoLines = title != entry.title;
  const Node sign = machine.AddChild("Sign").SetPosition({0, twoLines ? 6.6f : 6.3f, 0}).SetScale(Vec3(0.0078f));
  sign.Add<Canvas>().mode = CanvasMode::World;
  sign.SetRotation({0, 180, 0});
  Kit::Plate(sign, {.text = title, .color = entry.color, .size = {0, twoLines ? 250.0f : 150.0f}});
  const Node screen = machine.AddChild("Screen").SetPosition({0, 3.3f, 1.12f}).SetScale(Vec3(0.0045f));
  screen.Add<Canvas>().mode = CanvasMode::World;
  screen.SetRotation({0, 180, 0});
  Kit::Icon(screen, entry.Icon(), 300);
  AddNearOutline(machine, 5);
}

void BuildGameroomScene(Node root) {
  BuildStage(root, {0, 14, -26}, Color::Hex(0x1E6FB8));
  // The arc of signs stands whole between the display's buttons at either side, on a phone as on a tablet.
  root.Find("Camera").Get<Camera>()->narrowestAspect = 2.1f;
  const Node hud = BuildControls(root);
  PlaceModel(root, "World/Places/GameroomHall", {0, 0, 0});
  // Every game of the hub that is fetched when wanted, along the walls.
  std::vector<const Home::IslandEntry*> games;
  for (const Home::IslandEntry& entry : Home::ISLANDS) {
    if (*entry.scene && Stage::IsRegistered(entry.scene) && !Stage::PackageOf(entry.scene).empty()) {
      games.push_back(&entry);
    }
  }
  // In an arc round the rug, each facing its middle, so that the row fits the room however many there are.
  constexpr float ARC_RADIUS = 14;
  const float spread = std::min(150.0f, 21.0f * float(games.size() - 1));
  for (size_t i = 0; i < games.size(); ++i) {
    const float degrees = games.size() > 1 ? -spread / 2 + spread * float(i) / float(games.size() - 1) : 0;
    const float angle = glm::radians(degrees);
    BuildArcade(root, *games[i], {ARC_RADIUS * std::sin(angle), 0, ARC_RADIUS * std::cos(angle) - 2}, degrees + 180);
  }
  auto& session = root.AddChild("Manager").Add<GameroomSession>();
  root.AddChild("AutoSave").Add<AutoSavePlayerSpawnPosition>()._spawnPosition = &session._spawnPositionAsset;
  BuildButtonDoor(root, hud, {0, 0, -17}, 0, Scenes::METAVERSE_PLAZA, "Gameroom");
  Ambience(root, "World/gameroom_theme");
}

}  // namespace

void RegisterGameroom() { Stage::Register(Scenes::METAVERSE_GAMEROOM, BuildGameroomScene); }

}  // namespace Vantor::Kelvaro::Metaverse
