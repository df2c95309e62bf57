// The carousel games hub: seven islands on a turning ring of sea, the one in the middle large and named. It is an
// alternative to the island hub, opened only by the driver's `--start`.
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Kit.h"
#include "home/carousel/AvatarWindow.h"
#include "home/carousel/GameWorldLeanAnimator.h"
#include "home/hub/IslandProps.h"
#include "home/scenes/EngagementScenes.h"
#include "home/scenes/IslandCatalogue.h"
#include "home/scenes/Seascape.h"

namespace Vantor::Kelvaro::Home {
namespace {

using namespace Minigames::HUB;
using HubWorld::Island;
using Marrek::CustomAnimations::FadeInGraphicAnimation;
using Marrek::CustomAnimations::FadeOutGraphicAnimation;

// The distance between neighbouring islands in world units. The carousel's outer places lie two
// steps from the middle, at -21.2 and 21.2.
constexpr float STEP = 10.6f;
/// Until the islands have found their places, a tap could open the wrong game.
constexpr float SETTLE_TIME = 0.3f;

// Ties an island to the manager's handler for a tap on it. The handler is a member pointer,
// because the table is built before any manager exists.
struct Kingdom {
  Island island;
  void (GamesHubSceneManager::*onClick)();
};

/// In carousel order, as `GameIsland` numbers them.
const Kingdom KINGDOMS[] = {
    {Island::ComingSoon, &GamesHubSceneManager::OnExtra1Click},
    {Island::BubbleSlime, &GamesHubSceneManager::OnSlimeClick},
    {Island::Pyramid, &GamesHubSceneManager::OnPiramidClick},
    {Island::Happiness, &GamesHubSceneManager::OnHappinessClick},
    {Island::ToyCity, &GamesHubSceneManager::OnToyClick},
    {Island::Candy, &GamesHubSceneManager::OnCandyClick},
    {Island::ComingSoon2, &GamesHubSceneManager::OnExtra2Click},
};

// The search result is dereferenced directly, so each island in KINGDOMS must have its entry in
// ISLANDS.
const IslandEntry& EntryOf(Island island) { return *std::ranges::find(ISLANDS, island, &IslandEntry::island); }

// Makes two nested nodes for an island. The outer one is returned for the carousel to move, while
// Recede sits on the inner body, so that the two components do not write to the same transform.
Node BuildKingdom(Node parent, const Kingdom& kingdom, Node camera, GamesHubSceneManager& manager) {
  const IslandEntry& entry = EntryOf(kingdom.island);
  const Node node = parent.AddChild(entry.name);
  const Node body = node.AddChild(std::string(entry.name) + "Island");
  auto& recede = body.Add<HubWorld::Recede>();
  recede.camera = camera;
  recede.distance = STEP;
  recede.farScale = 0.54f;
  recede.farRise = 2.5f;
  recede.scenery = Seascape::BuildScenery(body, entry.name);
  // 1.95 * 10.6 = 20.67, just short of the outer places at 21.2, so an island resting there lies
  // beyond this distance.
  recede.sight = 1.95f * STEP;
  // Needs the scenery that was built above, so it has to come after it.
  Seascape::MakeTappable(body, recede.scenery).onClick.Connect(manager, kingdom.onClick);
  return node;
}

void BuildBanner(Node hud, const Kingdom& kingdom, GameWorldLeanAnimator& carousel) {
  const IslandEntry& entry = EntryOf(kingdom.island);
  // An entry counts as coming soon if its scene name is empty or no builder is registered under
  // it. The name may be empty but not null, as its first character is read. The test is made once,
  // while the hub is being built.
  const bool comingSoon = !*entry.scene || !Stage::IsRegistered(entry.scene);
  const Node plate = Seascape::BuildNamePlate(hud, entry.title, entry.Icon(), entry.color, comingSoon);
  plate.SetAnchors(Anchor::BOTTOM, Anchor::BOTTOM)
      .SetAnchoredPosition({0, 220})
      .SetName(std::string(entry.name) + "Banner");
  // Both fades work on the plate's one CanvasGroup, so they change the same opacity.
  // BuildNamePlate must have put that group on the plate.
  const Ref<CanvasGroup> group = plate.Get<CanvasGroup>();
  carousel.bannerFadeIns.push_back(plate.Add<FadeInGraphicAnimation>());
  carousel.bannerFadeIns.back()->canvasGroup = group;
  carousel.bannerFadeOuts.push_back(plate.Add<FadeOutGraphicAnimation>());
  carousel.bannerFadeOuts.back()->canvasGroup = group;
}

/// The arrows step as a swipe does, and let the banner of the island that leaves fade too.
void BuildArrows(Node hud, GameWorldLeanAnimator& carousel) {
  // The side is -1 or 1 and serves twice: it is added to the selection, and its negative turns the
  // offset inwards, to 170 from the left edge and -170 from the right.
  for (const auto& [icon, side, anchor] : {std::tuple{"left", -1, Anchor::LEFT}, {"right", 1, Anchor::RIGHT}}) {
    const auto step = [&carousel, side = side] {
      // The ends do not wrap: with seven islands the last index is 6, and a step right from there
      // stays at 6. The size is read at the click, when the list has been filled.
      const int last = static_cast<int>(carousel.kingdoms.size()) - 1;
      carousel.MoveToPosition(std::clamp(GameWorldLeanAnimator::currentSelection + side, 0, last));
    };
    Kit::Button(hud, {.icon = icon, .color = Kit::VIOLET, .size = 180})
        .At(anchor, {-side * 170.0f, -40})
        ->onClick.Connect(carousel, step);
  }
}

/// A picture for each layer of the older avatar, in the order in which they are drawn.
void BuildAvatarWindow(Node hud) {
  const Node frame =
      Kit::Plate(hud, {.color = Kit::ORANGE, .size = 230}).SetName("AvatarWindow").At(Anchor::TOP_LEFT, {170, -170});
  const Node back = Layout::Ignore(Kit::Pill(frame, {180, 180}, WHITE).At(Anchor::CENTER, {0, 8}));
  back.Add<Mask>().showImage = true;
  auto& window = back.Add<AvatarWindow>();
  // Stores the new node in the window's field and also returns it, so that a picture can be put
  // inside it in the same statement. Each call adds a sibling after the earlier ones, which is why
  // the order of the lines below is the drawing order.
  const auto layer = [&](Node& object, const char* name) -> Node {
    object = back.AddChild(name).Stretch();
    return object;
  };
  const auto image = [](Node object) { return Ref<Image>(Ui::Picture(object, "").Stretch()); };
  window.skinImage = image(layer(window.skinObject, "Skin"));
  // A second picture in the same object lies over the first and is switched on and off with it.
  // The line before must run first, as it sets skinObject.
  window.skinOverlayImage = image(window.skinObject);
  window.bottomImage = image(layer(window.bottomObject, "Bottom"));
  window.bottomOverlay = image(window.bottomObject);
  window.shoesImage = image(layer(window.shoesObject, "Shoes"));
  window.topImage = image(layer(window.topObject, "Top"));
  window.topColorImage = image(window.topObject);
  window.symbolImage = image(layer(window.symbolObject, "Symbol"));
  window.dressImage = image(layer(window.dressObject, "Dress"));
  window.dressSymbolImage = image(layer(window.dressSymbolObject, "DressSymbol"));
  window.topColorOverBottomImage = image(layer(window.topColorOverBottomObject, "TopOverBottom"));
  window.coatImage = image(layer(window.coatObject, "Coat"));
  window.neckImage = image(layer(window.neckObject, "Neck"));
  window.glovesImage = image(layer(window.glovesObject, "Gloves"));
  window.mouthImage = image(layer(window.mouthObject, "Mouth"));
  window.noseImage = image(layer(window.noseObject, "Nose"));
  window.eyesImage = image(layer(window.eyesObject, "Eyes"));
  window.eyeColor = image(window.eyesObject);
  window.eyebrowsImage = image(layer(window.eyebrowsObject, "Eyebrows"));
  window.earRingsBase = image(layer(window.earRingsObject, "Ears"));
  window.earRingsImage = image(window.earRingsObject);
  window.hairImage = image(layer(window.hairObject, "Hair"));
  window.hatImage = image(layer(window.hatObject, "Hat"));
  window.hatColor = image(window.hatObject);
  window.eyeWearImage = image(layer(window.eyeWearObject, "EyeWear"));
  window.eyeWearFrame = image(window.eyeWearObject);

  auto& controller = frame.Add<AvatarWindowController>();
  // The grown size is given by an inactive node that serves only as a measure: the frame has 330
  // against its own 230, and the back has 260 against 180.
  const auto scaler = [&](Node object, Vec2 grown) {
    auto& rect = object.Add<Marrek::CustomAnimations::RectScaler>();
    rect.referenceRectTransform = hud.AddChild(object.Name() + "Grown").SetSize(grown).SetActive(false);
    return Ref<Marrek::CustomAnimations::RectScaler>(rect);
  };
  controller.frameScaler = scaler(frame, {330, 330});
  controller.backScaler = scaler(back, {260, 260});
  frame.Add<Button>().onClick.Connect(controller, &AvatarWindowController::HandleClick);
}

// The order follows what each part needs: the camera before the islands that recede from it, the
// carousel before the swipes that move it, and the canvas before the marks, banners and arrows.
void BuildGamesHub(Node root) {
  Camera& camera = Seascape::BuildCamera(root);
  auto& manager = root.AddChild("GamesHub").Add<GamesHubSceneManager>();
  manager.itemClickAudio = AudioClip(Kit::Sounds::SPARKLE);
  auto& settle = manager.Object().Add<Marrek::CustomAnimations::ScheduleAction>();
  settle.shouldRunOnStart = true;
  settle.startTime = SETTLE_TIME;
  settle.action.Connect(manager, [&manager] { manager.SetIsClickable(true); });

  Seascape::BuildSea(root, camera.Object(), 0);
  auto& carousel = root.AddChild("Carousel").Add<GameWorldLeanAnimator>();
  carousel.leftAOB = {-2 * STEP, 0, 0};
  carousel.leftVisible = {-STEP, 0, 0};
  carousel.rightVisible = {STEP, 0, 0};
  carousel.rightAOB = {2 * STEP, 0, 0};
  carousel.releaseTravelTime = 0.35f;
  carousel.travelTime = 0.35f;
  for (const Kingdom& kingdom : KINGDOMS) {
    carousel.kingdoms.push_back(BuildKingdom(carousel.Object(), kingdom, camera.Object(), manager));
  }

  const Node surface = Seascape::BuildDragSurface(root, camera);
  auto& swipe = surface.Add<GameHubWorldSwipeController>();
  swipe.onDragEndRight.Connect(carousel, &GameWorldLeanAnimator::MoveRight);
  swipe.onDragEndLeft.Connect(carousel, &GameWorldLeanAnimator::MoveLeft);
  swipe.onCancel.Connect(carousel, &GameWorldLeanAnimator::ResetPosition);

  const Node hud = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::HUD});
  // On an overlay canvas positions are screen pixels: a step is a third of the screen's width.
  swipe.dragInitTriggerMark = hud.AddChild("DragInitMark").Place({0, 0.5f}, {0, 0}, {0, 0});
  // On a screen 1920 pixels wide the two marks lie 640 apart.
  swipe.dragEndTriggerMark = hud.AddChild("DragEndMark").Place({1.0f / 3, 0.5f}, {0, 0}, {0, 0});
  swipe.dragPercentageToTrigger = 0.2f;
  // Walks the same table as the loop that filled the kingdoms, so one index means the same island
  // in kingdoms, bannerFadeIns and bannerFadeOuts.
  for (const Kingdom& kingdom : KINGDOMS) BuildBanner(hud, kingdom, carousel);
  BuildArrows(hud, carousel);
  BuildAvatarWindow(hud);
}

}  // namespace

// The banners ask the stage about the games' scenes only when the hub is built, so those may be
// registered after this call, but must be by then.
void RegisterGamesHub() { Stage::Register(GAMES_HUB, BuildGamesHub); }

}  // namespace Vantor::Kelvaro::Home
