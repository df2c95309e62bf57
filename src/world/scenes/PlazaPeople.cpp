// The plaza's people and errands: passers-by, people on a bench, characters who talk, the donut salesman, the pizza
// maker with his customers, the rubbish collector and his litter, the three soda machines and the trampoline to mend,
// the twelve seals, the pond, and the ladder up to the deck.
#include "world/scenes/PlazaPeople.h"

#include <fmt/format.h>

#include "engine/core/Stage.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render/Particles.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "framework/ui/kit/Kit.h"
#include "world/boosts/PlayerSkills.h"
#include "world/hud/UISceneManager.h"
#include "world/look/ShippedCatalogue.h"
#include "world/people/Figures.h"
#include "world/places/PlazaPieces.h"
#include "world/places/WorldPlaces.h"
#include "world/quests/FixIt.h"
#include "world/quests/Intro.h"
#include "world/quests/QuestScreens.h"
#include "world/quests/ShippedQuests.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::Interactions::ClickableGameElement;

constexpr char CUSTOMER[] = "World/People/PizzaCustomer";
constexpr char LITTER[] = "World/People/Litter";
constexpr char TOOLBOX[] = "World/Quest/ToolboxItem";
constexpr char OIL_CAN_PICKUP[] = "World/Quest/OilCanPickup";
constexpr char OIL_CAN_HELD[] = "World/Quest/OilCanHeld";
constexpr char SEAL_COUNT[] = "World/Quest/SealCount";
constexpr char COINS_TEXT[] = "World/People/CoinsText";
constexpr Vec3 TOOLBOX_AT{-20, 0.4f, -17};
constexpr Vec3 OIL_CAN_AT{30, 0.4f, 10};
constexpr Vec3 LITTER_AT[] = {{-21, 0.2f, -2}, {6, 0.2f, -25}, {22, 0.2f, 2}, {-6, 0.2f, 24}, {16, 0.2f, -20}};
constexpr Vec3 SEALS_AT[] = {{-36, 8.6f, -8}, {34, 0.3f, -30},  {-30, 0.3f, 28}, {0, 0.3f, 44},
                             {44, 0.3f, 14},  {-46, 0.3f, -6},  {14, 0.3f, -34}, {-14, 0.3f, 34},
                             {26, 0.3f, 26},  {-26, 0.3f, -30}, {38, 0.3f, -8},  {-8, 0.3f, -38}};
// As many pieces of litter as the errand has tasks, and one seal for each that its achievement counts.
static_assert(std::size(LITTER_AT) == ShippedQuests::LITTER);
static_assert(std::size(SEALS_AT) == ShippedQuests::SEALS);

/// A picture over something, facing the camera: what a character offers, or a tick once it is done.
Node Marker(Node parent, const std::string& icon, float height, Color color = Kit::ORANGE) {
  const Node holder = parent.AddChild("Marker").SetPosition({0, height, 0}).SetScale(Vec3(0.0055f));
  holder.Add<Canvas>().mode = CanvasMode::World;
  holder.Add<Billboard>().upright = true;
  auto& bob = holder.Add<UpAndDownAnimation>();
  bob._maxUP = height + 0.4f;
  bob._maxDown = height;
  Kit::Rounded(holder, {200, 200}, color, 100);
  Kit::Icon(holder, icon, 150);
  return holder;
}

/// Sparkles that draw the eye to something that waits for the child.
void Sparkle(Node node, Vec3 area, Color color = Kit::YELLOW) {
  Particles::In3D(node, {.sprites = {"Kit/Sparkle"},
                         .colors = {color, WHITE},
                         .rate = 6,
                         .lifetime = {0.8f, 1.4f},
                         .speed = {0.4f, 1.0f},
                         .area3D = area,
                         .size = {0.3f, 0.6f}});
}

/// Taps on the thing's collider, and nothing while a dialog is in front.
ClickableGameElement& Tappable(Node node, Vec3 size, Vec3 center) {
  node.Add<BoxCollider3D>(size).center = center;
  auto& tap = node.Add<ClickableGameElement>();
  tap.clickOnDown = true;
  return tap;
}

// ---- Templates -----------------------------------------------------------------------------------------------------

void BuildCustomer(Node root) {
  auto& customer = BuildPerson<GoalNPC>(root, {.name = "Customer"});
  customer.Content = root;
  customer.arrowTarget = customer.Object();
  customer._coinsTextTemplate = COINS_TEXT;
  customer._coinsAmount = 30;
  auto& look = root.Find("Customer/Body").Add<CustomizationGoalNPC>();
  look._bodyParts = customer._bodyParts;
  look._randomSkinColors = ShippedCatalogue::Get().skins;
  look._randomGroups = PeopleOutfits();
  customer._customizationNPC = look;
  Marker(customer.Object(), "World/Quest/PizzaIcon", 6.4f, Kit::RED);
  AddNoticeArea(customer.Object(), 5);
  // Gone once its delivery is over and no camera sees it.
  if (const Node body = customer.Object().Find("Body/Body")) {
    body.Add<OnBecameInvisibleEvent>()._onBecameInvisible.Connect(customer, [owner = Ref<GoalNPC>(&customer), root] {
      if (owner && owner->HasEnded()) Engine::Destroy(root);
    });
  }
}

void BuildCoinsText(Node root) {
  root.Add<Canvas>().mode = CanvasMode::World;
  root.SetScale(Vec3(0.008f));
  root.Add<Billboard>().upright = true;
  Kit::Title(root, "+30", 200, Kit::INK).Place(Anchor::CENTER, {0, 0}, {700, 260});
  Kit::Icon(root, "Kit/Coin", 160).At(Anchor::CENTER, {300, 0});
  auto& rise = root.Add<UpAndDownAnimation>();
  rise._maxUP = 9;
  rise._maxDown = 7;
  rise._time = 0.8f;
  Particles::In3D(root.AddChild("Burst"), {.sprites = {"Kit/Star"},
                                           .colors = {Kit::YELLOW, Kit::ORANGE},
                                           .burst = 16,
                                           .duration = 0.1f,
                                           .lifetime = {0.4f, 0.8f},
                                           .speed = {2, 4},
                                           .size = {0.3f, 0.5f}});
  auto& gone = root.Add<UpAndDownAnimation>();
  gone._running = false;
  const Node self = root;
  gone.After(Seconds(1.5f), [self] { Engine::Destroy(self); });
}

void BuildLitter(Node root) {
  CollectableQuestSO& quest = ShippedQuests::Get().litter;
  const char* kinds[] = {"World/Quest/Can", "World/Quest/Bottle", "World/Quest/Paper"};
  for (size_t i = 0; i < std::size(LITTER_AT); ++i) {
    const Node piece = PlaceModel(root, kinds[i % 3], LITTER_AT[i], float(i) * 67, false);
    auto& item = piece.Add<QuestItem>();
    item._quest = &quest;
    auto& area = piece.Add<SphereCollider3D>(1.6f);
    area.center = {0, 1, 0};
    area.isTrigger = true;
    piece.Add<OnPlayerTrigger>();
    Sparkle(piece, Vec3(1.2f, 0.6f, 1.2f), Kit::GREEN);
  }
}

void BuildToolbox(Node root) {
  root.SetPosition(TOOLBOX_AT);
  const Node box = PlaceModel(root, "World/Quest/Toolbox", {0, 0, 0}, 0, false);
  Tappable(box, {2.4f, 2, 1.8f}, {0, 0.8f, 0});
  Marker(root, "World/Quest/ToolboxIcon", 3.4f, Kit::SKY);
  Sparkle(root, Vec3(2, 1, 2));
}

void BuildOilCanPickup(Node root) {
  root.SetPosition(OIL_CAN_AT);
  const Node can = PlaceModel(root, "World/Quest/OilCan", {0, 0, 0}, 0, false).SetScale(1.6f);
  Tappable(can, {1.2f, 2, 1.2f}, {0, 0.8f, 0});
  Marker(root, "World/Quest/OilIcon", 3.4f, Kit::GREEN);
  Sparkle(root, Vec3(2, 1, 2));
}

void BuildOilCanHeld(Node root) { PlaceModel(root, "World/Quest/OilCan", {0, -0.6f, 0}, 0, false).SetScale(0.8f); }

void BuildSealCount(Node root) {
  auto& count = root.Add<ItemCollectedText>();
  count.fatherObject = root;
  const Node holder = root.AddChild("Count").SetPosition({0, 4, 0}).SetScale(Vec3(0.008f));
  holder.Add<Canvas>().mode = CanvasMode::World;
  holder.Add<Billboard>().upright = true;
  count.myText = Kit::Title(holder, "", 220).Place(Anchor::CENTER, {0, 0}, {900, 300});
  Particles::In3D(root.AddChild("Burst").SetPosition({0, 1.8f, 0}), {.sprites = {"Kit/Star"},
                                                                     .colors = {Kit::YELLOW, WHITE},
                                                                     .burst = 24,
                                                                     .duration = 0.1f,
                                                                     .lifetime = {0.5f, 0.9f},
                                                                     .speed = {3, 6},
                                                                     .size = {0.3f, 0.6f}});
}

// ---- The scene's pieces --------------------------------------------------------------------------------------------

void BuildWalkers(Node root) {
  const std::vector<std::vector<Vec3>> rounds = {
      {{-18, 0, -8}, {-8, 0, -19}, {8, 0, -19}, {19, 0, -6}, {19, 0, 6}},
      {{18, 0, 10}, {6, 0, 20}, {-8, 0, 19}, {-19, 0, 10}},
  };
  for (size_t i = 0; i < rounds.size(); ++i) {
    const Node path = root.AddChild(fmt::format("WalkPath{}", i));
    auto& walker = BuildPerson<WalkNPC>(root, {.name = fmt::format("Walker{}", i), .at = rounds[i][0]});
    walker._body = walker.Object().Find("Body");
    walker.defaultSpeed = i == 0 ? 6.0f : 8.0f;
    for (const Vec3& at : rounds[i]) walker.waypoints.push_back(path.AddChild("Point").SetPosition(at));
    walker.waypoints.push_back(path.AddChild("Back").SetPosition(rounds[i][0]));
    AddNoticeArea(walker.Object(), 4);
  }
}

void BuildSitters(Node root) {
  const Vec3 at{18, 0, -16};
  const float yaw = Facing(at, Vec3(0));
  const Node bench = PlaceModel(root, "Stage3D/Bench", at, yaw + 180, false);
  bench.AddChild("Seat").Add<BoxCollider3D>(Vec3(5, 1.4f, 2)).center = {0, 0.7f, 0};
  for (const float side : {-1.1f, 1.1f}) {
    const Vec3 place = at + Quat(Vec3(0, glm::radians(yaw), 0)) * Vec3(side, 0.25f, 0.3f);
    BuildPerson<SitNPC>(root, {.name = "Sitter", .at = place, .yaw = yaw});
  }
}

void BuildTalkers(Node root) {
  struct Talker {
    Vec3 at;
    std::vector<std::string> lines;
  };
  const Talker talkers[] = {
      {{-19, 0, -4}, {"Que dia lindo na praça!", "Você já foi ao cinema?", "Dizem que há 12 selos escondidos!"}},
      {{5, 0, 18}, {"Olá! Tudo bem?", "Adoro pular na cama elástica!"}},
  };
  for (const Talker& each : talkers) {
    auto& person = BuildPerson<NPC>(root, {.name = "Talker", .at = each.at, .yaw = Facing(each.at, Vec3(0))});
    auto& look = person.Object().Add<LookToPlayerNPC>();
    look._body = person.Object();
    auto& talk = person.Object().Add<MessageNPC>();
    talk._billboard = AddBubble(person.Object());
    for (const std::string& line : each.lines) talk._messages.push_back({line});
    AddNoticeArea(person.Object(), 6);
  }
}

void BuildSalesman(Node root, Node hud) {
  // On the east side, clear of every door and bench, and of the walkers' way: his button shows where theirs would. Off
  // the line between the child who comes in and her view, which his stall would fill.
  const Vec3 at{14, 0, -3};
  auto& salesman = BuildPerson<SalesmanNPC>(root, {.name = "Salesman", .at = at, .yaw = Facing(at, Vec3(0))});
  salesman.buyButton =
      AreaButton(hud, {.text = "Rosquinha", .color = Kit::PINK}).SetName("DonutButton").SetActive(false);
  salesman.buyButton.Get<Button>()->onClick.Connect(salesman, &SalesmanNPC::BuyButton);
  // His stall behind him, away from the middle.
  PlaceModel(root, "World/Quest/PizzaStand", at + glm::normalize(at) * 3.0f, Facing(at, Vec3(0)) + 180, false)
      .Add<BoxCollider3D>(Vec3(6.2f, 3, 2.6f))
      .center = {0, 1.5f, 0};
  Marker(salesman.Object(), "shop", 6.4f, Kit::PINK);
  AddNoticeArea(salesman.Object(), 6);
}

void BuildPizza(Node root, Node hud) {
  ShippedQuests& shipped = ShippedQuests::Get();
  const Vec3 at{10, 0, -20};
  const float yaw = Facing(at, Vec3(0));
  PlaceModel(root, "World/Quest/PizzaStand", at + Vec3(0, 0, -2.6f), yaw + 180, false)
      .Add<BoxCollider3D>(Vec3(6.2f, 3, 2.6f))
      .center = {0, 1.5f, 0};
  auto& maker = BuildPerson<PizzaNPC>(root, {.name = "PizzaMaker", .at = at, .yaw = yaw});
  maker._pizzaQuest = &shipped.pizza;
  maker._goalNPC = CUSTOMER;
  maker._achievement = &shipped.pizzaAchievement;
  // The delivery is worn on the back while it lasts.
  maker._bagPart = BodyPartType::ACCESSORY_BODY;
  maker._bagAccessory = ItemIndex(BodyPartType::ACCESSORY_BODY, "Accessory_PizzaBag");
  maker._questButton = AreaButton(hud, {.text = "Pizza", .color = Kit::ORANGE}).SetName("PizzaButton").SetActive(false);
  maker._questButton.Get<Button>()->onClick.Connect(maker, &PizzaNPC::StartDialogue);
  maker._busyButton =
      AreaButton(hud, {.text = QuestManager::BUSY_MESSAGE, .color = Kit::GREY}).SetName("BusyButton").SetActive(false);
  maker._customerButton =
      AreaButton(hud, {.text = "Entregar", .color = Kit::GREEN}).SetName("DeliverButton").SetActive(false);
  Marker(maker.Object(), "World/Quest/PizzaIcon", 6.4f, Kit::RED);
  AddNoticeArea(maker.Object(), 6);
  struct Place {
    Vec3 at;
    const char* text;
  };
  const Place places[] = {{{-12, 0, 17}, "Leve a pizza até a porta do castelo"},
                          {{-3, 0, 28}, "Leve a pizza até o cinema"},
                          {{26, 0, -14}, "Leve a pizza até o lago"},
                          {{-26, 0, -2}, "Leve a pizza até o elevador"}};
  for (const Place& place : places) {
    auto& spot = root.AddChild("PizzaPlace")
                     .SetPosition(place.at)
                     .SetRotation({0, Facing(place.at, Vec3(0)), 0})
                     .Add<GoalPlaceNPC>();
    spot.WhereToDeliverText = {place.text};
    maker._places.push_back(spot);
  }
}

void BuildTrashCollector(Node root, Node hud) {
  ShippedQuests& shipped = ShippedQuests::Get();
  const Vec3 at{-14, 0, -19};
  auto& collector = BuildPerson<TrashNPC>(root, {.name = "TrashCollector", .at = at, .yaw = Facing(at, Vec3(0))});
  collector._collectableQuest = &shipped.litter;
  collector._trashTemplate = LITTER;
  collector._clickableObject =
      AreaButton(hud, {.text = "Ajudar", .color = Kit::GREEN}).SetName("HelpButton").SetActive(false);
  collector._clickableObject.Get<Button>()->onClick.Connect(collector, &TrashNPC::StartQuestButton);
  const Ref<BillboardNPC> bubble = AddBubble(collector.Object());
  collector._message = bubble->_panel;
  collector._text = bubble->_message;
  // Owned by his object: the collector drops his own listeners from the quest as he starts.
  shipped.litter.OnComplete.Connect(collector.Object(), [&shipped] { shipped.litterAchievement.CompleteStep(); });
  PlaceModel(root, "Stage3D/ToyChest", at + Vec3(2.4f, 0, 0), 90, false).SetScale(0.6f);
  Marker(collector.Object(), "World/Quest/LitterIcon", 6.4f, Kit::GREEN);
  AddNoticeArea(collector.Object(), 6);
}

/// Worn on the back from the tool's pick-up to the repair's end, in the list that the quests lend from.
std::pair<BodyPartType, int> ToolBag() {
  return {BodyPartType::ACCESSORY_BODY, ItemIndex(BodyPartType::ACCESSORY_BODY, "Accessory_ToolBag")};
}

/// A floating sign over a broken thing: a spanner, and a tick once mended.
Ref<InteractionDoneFeedback> BrokenSign(Node thing, float height) {
  const Node sign = Marker(thing, "settings", height, Kit::RED);
  auto& feedback = thing.Add<InteractionDoneFeedback>();
  feedback._icon = sign;
  feedback._doneIcon = Marker(thing, "check", height, Kit::GREEN);
  feedback._doneIcon.SetActive(false);
  return &feedback;
}

/// What a mending errand's controller is told: its talk and prize, who gives it, its tasks and the tool to fetch.
struct Errand {
  QuestDialogHandler* talk;
  CompleteSingleTaskAchievementoSO* prize;
  Ref<CharacterBodyParts> giver;
  std::string startTask;
  std::string task;
  std::string tool;
};

/// The errand's controller on an object of its own, the tool's bag worn on the back while it lasts.
template <class Controller>
Controller& AddErrand(Node root, const std::string& name, const Errand& errand) {
  auto& controller = root.AddChild(name).Add<Controller>();
  controller.QuestDialogHandler = errand.talk;
  controller.AchievementoSO = errand.prize;
  controller.BodyParts = errand.giver;
  controller.FixItemSFX = AudioClip("World/Quest/fix");
  controller._startTask = errand.startTask;
  controller._genericTask = {"{0}", errand.task};
  controller.SpawnableQuestItemTemplate = errand.tool;
  controller.BagAccessory = ToolBag();
  return controller;
}

void BuildSodaMachines(Node root, Node hud) {
  ShippedQuests& shipped = ShippedQuests::Get();
  const Vec3 mechanicAt{-24, 0, -16};
  auto& mechanic = BuildPerson<NPC>(root, {.name = "Mechanic", .at = mechanicAt, .yaw = 40});
  auto& controller = AddErrand<FixSodaMachineQuestController>(root, "SodaMachinesQuest",
                                                              {.talk = &shipped.sodaMachines,
                                                               .prize = &shipped.sodaAchievement,
                                                               .giver = mechanic._bodyParts,
                                                               .startTask = "Pegue a caixa de ferramentas",
                                                               .task = "Conserte uma máquina de refrigerante",
                                                               .tool = TOOLBOX});
  for (const auto& [at, yaw] :
       std::initializer_list<std::pair<Vec3, float>>{{{-26, 0, -11}, 70}, {{25, 0, -10}, -80}, {{-7, 0, 28}, 170}}) {
    const Node machine = PlaceModel(root, "World/Quest/SodaMachine", at, yaw + 180, false);
    auto& looks = machine.Add<SMMachinesControll>();
    looks._machineEmpty = machine.Find("Empty");
    looks._machineNormal = machine.Find("Working");
    looks._led = machine.Find("Led");
    auto& behaviour = machine.Add<QuestSMBehaviour>();
    behaviour.Controller = controller;
    behaviour.QuestDialogHandler = &shipped.sodaMachines;
    behaviour._machineController = looks;
    behaviour.DoneFeedback = BrokenSign(machine, 8.2f);
    Tappable(machine, {3.4f, 6.4f, 2.4f}, {0, 3.2f, 0})
        .onClick.Connect(behaviour, &QuestSMBehaviour::EmptyMachineBehaviour);
    // Only a working machine sells: the sale lives on the working model, which shows once mended.
    if (SMMachinesControll::addBoostSale && looks._machineNormal) {
      SMMachinesControll::addBoostSale(looks._machineNormal, hud);
      if (const Node area = looks._machineNormal.Find("SaleArea")) {
        if (const Ref<ShowButtonInArea> shows = area.Get<ShowButtonInArea>()) shows->button.SetActive(false);
      }
    }
    controller.FixableItemBehaviours.push_back(behaviour);
  }
}

void BuildTrampoline(Node root) {
  ShippedQuests& shipped = ShippedQuests::Get();
  const Vec3 at{32, 0, 2};
  const Node thing = PlaceModel(root, "World/Quest/Trampoline", at, 0, false);
  thing.AddChild("Step").Add<BoxCollider3D>(Vec3(6.4f, 0.5f, 6.4f)).center = {0, 0.25f, 0};
  const Node bounce = thing.AddChild("Bounce");
  auto& area = bounce.Add<BoxCollider3D>(Vec3(5.6f, 2.5f, 5.6f));
  area.center = {0, 1.8f, 0};
  area.isTrigger = true;
  auto& platform = bounce.Add<JumpPlatform>();
  platform._source = thing.Add<AudioSource>();
  platform._source->spatialBlend = 1;
  platform._jumpSound = AudioClip("Stage3D/jump");
  const Node outline = thing.AddChild("Outline");
  Sparkle(outline, Vec3(6, 0.5f, 6), Kit::ORANGE);
  platform._outlineObject = outline.Add<OutlineObject>();

  const Vec3 kidAt = at + Vec3(-5, 0, -3);
  auto& kid = BuildPerson<NPC>(root, {.name = "TrampolineKid", .at = kidAt, .yaw = Facing(kidAt, at)});
  auto& controller = AddErrand<FixJumpQuestController>(root, "TrampolineQuest",
                                                       {.talk = &shipped.trampoline,
                                                        .prize = &shipped.trampolineAchievement,
                                                        .giver = kid._bodyParts,
                                                        .startTask = "Pegue a lata de óleo",
                                                        .task = "Lubrifique a cama elástica",
                                                        .tool = OIL_CAN_PICKUP});
  controller._oilCanTemplate = OIL_CAN_HELD;
  auto& behaviour = thing.Add<FixJumpQuestBehaviour>();
  behaviour.Controller = controller;
  behaviour.QuestDialogHandler = &shipped.trampoline;
  behaviour._jumpPlatform = platform;
  behaviour.DoneFeedback = BrokenSign(thing, 5.5f);
  Tappable(kid.Object(), {2, 4.5f, 2}, {0, 2.2f, 0})
      .onClick.Connect(behaviour, &FixJumpQuestBehaviour::OnFixableItemClick);
  // As low as a step, so that the child walks onto the bed from any side, and a little wider than it.
  Tappable(thing.AddChild("Tap"), {7.2f, 0.5f, 7.2f}, {0, 0.25f, 0})
      .onClick.Connect(behaviour, &FixJumpQuestBehaviour::OnFixableItemClick);
  controller.FixableItemBehaviours.push_back(behaviour);
}

void BuildSeals(Node root) {
  ShippedQuests& shipped = ShippedQuests::Get();
  const Node holder = root.AddChild("Seals");
  auto& list = holder.Add<UniqueCollectableList>();
  list.Quest = &shipped.seals;
  auto found = std::make_shared<MeshMaterial>();
  found->color = Color::Hex(0xFFE680).WithAlpha(0.35f);
  found->blend = Blend::Normal;
  // Appended only: a seal's place in this list is what the save remembers.
  for (const Vec3& at : SEALS_AT) {
    const Node seal = PlaceModel(holder, "World/Quest/Seal", at, 0, false);
    list.UniqueCollectables.push_back(seal);
    auto& item = seal.Add<SealUniqueCollectableItem>();
    item._quest = &shipped.seals;
    item.collectedText = SEAL_COUNT;
    item._transparentMaterial = found;
    item._sealsAchievements = {&shipped.sealsAchievement};
    auto& area = seal.Add<SphereCollider3D>(1.5f);
    area.center = {0, 1.8f, 0};
    area.isTrigger = true;
    seal.Add<OnPlayerTrigger>();
    auto& bob = seal.Add<UpAndDownAnimation>();
    bob._maxDown = at.y;
    bob._maxUP = at.y + 0.5f;
    // Turning, so that its star shows from every side.
    seal.Add<LighthouseLightsAnimation>()._time = 4;
  }
}

/// The lawn's ground with a bowl where the pond is, in place of its flat top: the child wades down into the water and
/// out again up its gentle sides.
void DigPond(Node root, Vec3 pond) {
  constexpr float RIM = 8.4f;    // inside the pond's stone rim
  constexpr float SIDES = 3.6f;  // how far in from the rim the bowl is deepest: its slope stays under 36°
  constexpr float DEPTH = 1.7f;  // below the lawn: the water comes to the swimming child's chest
  constexpr float CELL = 2;
  for (const Ref<MeshCollider3D>& ground : root.GetAllInChildren<MeshCollider3D>()) {
    if (!ground->mesh) continue;
    const Node node = ground->Object();
    const Mat4& toWorld = node.WorldMatrix();
    Bounds lawn;
    for (const Vec3& vertex : ground->mesh->vertices) lawn.Add(Vec3(toWorld * Vec4(vertex, 1)));
    // The lawn is the one ground that reaches under the pond from well beyond it.
    const Vec3 size = lawn.Size();
    if (size.x < 4 * RIM || pond.x < lawn.min.x || pond.x > lawn.max.x || pond.z < lawn.min.z || pond.z > lawn.max.z) {
      continue;
    }
    const float radius = size.x / 2;
    const Vec3 middle = lawn.Center();
    const auto height = [&](float x, float z) {
      const float fromPond = glm::length(Vec2(x - pond.x, z - pond.z));
      const float t = glm::clamp((RIM - fromPond) / SIDES, 0.0f, 1.0f);
      return lawn.max.y - DEPTH * t * t * (3 - 2 * t);
    };
    const Mat4 toLocal = glm::inverse(toWorld);
    const int cells = int(std::ceil(size.x / CELL));
    TriangleMesh mesh;
    for (int i = 0; i <= cells; ++i) {
      for (int j = 0; j <= cells; ++j) {
        const float x = lawn.min.x + i * CELL, z = lawn.min.z + j * CELL;
        mesh.vertices.push_back(Vec3(toLocal * Vec4(x, height(x, z), z, 1)));
      }
    }
    for (int i = 0; i < cells; ++i) {
      for (int j = 0; j < cells; ++j) {
        const Vec2 at(lawn.min.x + (i + 0.5f) * CELL, lawn.min.z + (j + 0.5f) * CELL);
        if (glm::length(at - Vec2(middle.x, middle.z)) > radius) continue;
        const uint32_t a = i * (cells + 1) + j, b = a + cells + 1;
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
      }
    }
    ground->mesh = std::make_shared<const TriangleMesh>(std::move(mesh));
    return;
  }
}

void BuildPondAndDeck(Node root) {
  const Vec3 pond{34, -0.3f, -22};
  PlaceModel(root, "World/Plaza/Pond", pond, 0, false);
  DigPond(root, pond);
  // Two swimming areas side by side, which never overlap: leaving one for the other is leaving the water.
  for (const float side : {-1.0f, 1.0f}) {
    const Node water = root.AddChild("Water").SetPosition(pond + Vec3(side * 3.1f, 0, 0));
    auto& area = water.Add<BoxCollider3D>(Vec3(6, 3, 12));
    area.center = {0, 1, 0};
    area.isTrigger = true;
    water.Add<SwimmingTrigger>();
    water.Add<OnPlayerTrigger>();
  }
  const Vec3 deck{-36, 0, -8};
  const Node platform = PlaceModel(root, "World/Plaza/Deck", deck, 90, false);
  // The floor as it is drawn, 12 long and 8 deep, and no wider: past its open side it would roof the ladder over.
  platform.AddChild("Floor").Add<BoxCollider3D>(Vec3(12, 0.6f, 8)).center = {0, 7.7f, 0};
  // Its rails hold the child on it, on every side but the ladder's: taller than drawn, so that a child who comes up
  // the ladder with a spring in her step cannot step over one.
  for (const auto& [size, center] :
       std::initializer_list<std::pair<Vec3, Vec3>>{{{0.3f, 2.6f, 8}, {-5.8f, 9.3f, 0}},
                                                    {{0.3f, 2.6f, 8}, {5.8f, 9.3f, 0}},
                                                    {{12, 2.6f, 0.3f}, {0, 9.3f, -3.8f}}}) {
    platform.AddChild("Rail").Add<BoxCollider3D>(size).center = center;
  }
  const Vec3 ladderAt = deck + Vec3(4.3f, 0, 0);
  // Solid, so that the child climbs in front of it, clear of the floor above, and never from under the deck.
  PlaceModel(root, "World/Plaza/Ladder", ladderAt, -90, false)
      .AddChild("Rungs")
      .Add<BoxCollider3D>(Vec3(2.1f, 8, 0.3f))
      .center = {0, 4, 0};
  // The climb starts above the head of a child standing at the foot, who hops onto it and walks away from under it,
  // and ends just above the deck's floor, so that she steps off on top.
  constexpr float CLIMB_FROM = 4.5f, CLIMB_TO = 8.4f;
  const Node climb = root.AddChild("LadderArea").SetPosition(ladderAt + Vec3(0.9f, 0, 0));
  auto& area = climb.Add<BoxCollider3D>(Vec3(2, CLIMB_TO - CLIMB_FROM, 1.2f));
  area.center = {0, (CLIMB_FROM + CLIMB_TO) / 2, 0};
  area.isTrigger = true;
  climb.Add<Ladder>();
}

}  // namespace

void BuildPlazaPeople(Node root, Node hud) {
  root.AddChild("QuestManager").Add<QuestManagerBehaviour>();
  BuildWalkers(root);
  BuildSitters(root);
  BuildTalkers(root);
  BuildSalesman(root, hud);
  BuildPizza(root, hud);
  BuildTrashCollector(root, hud);
  BuildSodaMachines(root, hud);
  BuildTrampoline(root);
  BuildSeals(root);
  BuildPondAndDeck(root);
}

void RegisterPlazaPeople() {
  // The boosts that the salesman, the mended soda machines and the trampoline deal with.
  SalesmanNPC::salesDonutOn = [] {
    if (UISceneManager::Instance) UISceneManager::Instance->SalesDonutOn();
  };
  SMMachinesControll::addBoostSale = AddSodaSale;
  JumpPlatform::superJumpRunning = [] { return PlayerSkillsControll::IsJumpActive(); };
  Templates::Register(CUSTOMER, BuildCustomer);
  Templates::Register(COINS_TEXT, BuildCoinsText);
  Templates::Register(LITTER, BuildLitter);
  Templates::Register(TOOLBOX, BuildToolbox);
  Templates::Register(OIL_CAN_PICKUP, BuildOilCanPickup);
  Templates::Register(OIL_CAN_HELD, BuildOilCanHeld);
  Templates::Register(SEAL_COUNT, BuildSealCount);
}

}  // namespace Vantor::Kelvaro::Metaverse
