// The characters who give errands, the errands that mend things, and the lighthouse intro, each with the avatar of an
// offline session: rounds that start clean, deliveries that pay once, the nearest broken thing, the trampoline's
// values, and the intro's tasks that each complete once.
#include <csignal>

#include "WorldTest.h"
#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/storage/Store.h"
#include "framework/Register.h"
#include "framework/storage/User.h"
#include "world/Register.h"
#include "world/look/PlayerConfig.h"
#include "world/look/ShippedCatalogue.h"
#include "world/quests/FixIt.h"
#include "world/quests/Intro.h"
#include "world/quests/QuestScreens.h"
#include "world/quests/ShippedQuests.h"
#include "world/scenes/PlazaPeople.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// SetUp registers templates under these two names. The tests hand the names to a collector's
// _trashTemplate and a maker's _goalNPC, so a registration and its user have to agree on the
// string.
constexpr char LITTER[] = "Test/Litter";
constexpr char CUSTOMER[] = "Test/Customer";

// A single object for the whole run of the program: the template's pieces and the tests'
// collectors both take its address, so a piece picked up counts for the round that a collector
// started. Its count and completion outlive a test, so a test cannot assume that it begins at zero
// before a round starts.
CollectableQuestSO& Litter() {
  static CollectableQuestSO quest = [] {
    CollectableQuestSO made;
    made.Title = "Lixo de teste";
    made.Tasks = {"Um", "Dois", "Três"};
    // Has to match the three pieces that the LITTER template adds: with more pieces the round
    // would end early, with fewer it could not be completed.
    made.SetTotal(3);
    return made;
  }();
  return quest;
}

// Gives each test an offline avatar as the local player, the world's UI scene and a quest manager
// with no quest. Pieces, customers and bubbles are driven by calling their handlers directly, so a
// test needs no walking.
class People : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    Marrek::Entities::User::Erase();
    ApplicationData::Erase();
    // The manager is a singleton, so a quest left running by an earlier test would still be there.
    // TearDown resets it as well.
    QuestManager::Instance().ResetQuest();
    Templates::Register(LITTER, [](Node made) {
      for (int i = 0; i < 3; ++i) made.AddChild("Piece").Add<QuestItem>()._quest = &Litter();
    });
    Templates::Register(CUSTOMER, [](Node made) {
      // The customer sits on a child while Content is the template's root, so Content takes in the
      // customer itself. Its 30 coins are the amount that the delivery tests add to the balance
      // they began with.
      auto& customer = made.AddChild("Customer").Add<GoalNPC>();
      customer.Content = made;
      customer._coinsAmount = 30;
    });
    // Additive keeps the scene that holds root loaded beside the UI; the two frames let the UI's
    // objects start before the avatar is spawned.
    Stage::Load(Scenes::METAVERSE_UI, {.mode = LoadMode::Additive});
    Frames(2);
    own = &SpawnOffline();
    // Player::Local is a global raw pointer, so TearDown clears it before the base class takes the
    // world, and the avatar with it, apart.
    Player::Local = own;
    root.AddChild("Quests").Add<QuestManagerBehaviour>();
  }
  void TearDown() override {
    QuestManager::Instance().ResetQuest();
    Player::Local = nullptr;
    WorldTest::TearDown();
  }
  /// A pizza maker who steps `achievement` and sends the customer, who pays 30 coins, to one of `places`.
  PizzaNPC& Maker(PizzaDeliveryAchievementSO& achievement, std::initializer_list<const char*> places) {
    // The maker keeps the achievement's address, not a copy, so the caller's object has to outlive
    // the deliveries it is used for.
    achievement.AchievementID = "test_pizza";
    auto& maker = root.AddChild("Maker").Add<PizzaNPC>();
    maker._goalNPC = CUSTOMER;
    maker._achievement = &achievement;
    maker._customerButton = root.AddChild("Deliver");
    maker._customerButton.Add<Button>();
    for (const char* name : places) {
      auto& place = root.AddChild(name).Add<GoalPlaceNPC>();
      // Becomes the delivery's one task: the place "Fonte" gives "Leve até Fonte". The tests look
      // for the prefix.
      place.WhereToDeliverText = {std::string("Leve até ") + name};
      maker._places.push_back(place);
    }
    return maker;
  }
  static QuestManager& Manager() { return QuestManager::Instance(); }
  static std::vector<Ref<QuestItem>> Pieces() { return Stage::FindAll<QuestItem>(); }

  Player* own = nullptr;
};

// The quest object is shared by both rounds, so the second shows whether a start clears the first:
// the count has to go from 3 back to 0, and Completed from true to false after one piece.
TEST_F(People, EachLitterRoundCountsFromNothingAndATimeOutFailsItAndTakesTheLitter) {
  auto& collector = root.AddChild("Collector").Add<TrashNPC>();
  collector._collectableQuest = &Litter();
  collector._trashTemplate = LITTER;
  Frames(1);

  collector.StartQuestButton();
  Frames(1);
  ASSERT_EQ(Pieces().size(), 3u);
  // Pieces() returns its own list of references, so a piece that goes away as it is collected does
  // not disturb the loop.
  for (const Ref<QuestItem>& piece : Pieces()) piece->OnPlayerEnter(*own);
  EXPECT_FALSE(Manager().CurrentQuest());
  EXPECT_TRUE(Litter().Completed());

  // The second round: one piece, then the clock runs out.
  collector.StartQuestButton();
  Frames(1);
  EXPECT_EQ(Litter().Collected(), 0);
  Pieces().front()->OnPlayerEnter(*own);
  EXPECT_EQ(Litter().Collected(), 1);
  EXPECT_FALSE(Litter().Completed());
  // Just longer than a round's clock. The litter is looked for one frame later, which leaves time
  // for its removal.
  Step(61);
  EXPECT_FALSE(Manager().CurrentQuest());
  Frames(1);
  EXPECT_TRUE(Pieces().empty());

  // Whatever comes next is left alone by both rounds' clocks.
  auto next = std::make_shared<Quest>("Depois", std::vector<std::string>{"a", "b"});
  Manager().SetCurrentQuest(next);
  // Longer than a whole round. The first round ended early, by its third piece, so a clock it left
  // running would strike here or in the step before and move or fail a quest that is not its own.
  Step(70);
  EXPECT_EQ(next->GetCurrentTaskIndex(), 0);
}

// The text is chosen at two moments, when the child comes near and when the errand starts, so both
// are checked. Leaving and coming back during the round must still say busy.
TEST_F(People, TheCollectorsBubbleAsksForHelpOrSaysTheChildIsBusy) {
  auto& collector = root.AddChild("Collector").Add<TrashNPC>();
  collector._collectableQuest = &Litter();
  collector._trashTemplate = LITTER;
  collector._text = root.AddChild("Bubble").Add<Label>();
  Frames(1);
  collector.OnPlayerEnter(*own);
  EXPECT_EQ(collector._text->text, TrashNPC::StandardMsg);
  collector.StartQuestButton();
  EXPECT_EQ(collector._text->text, TrashNPC::BusyMsg);
  collector.OnPlayerExit(*own);
  collector.OnPlayerEnter(*own);
  // Compared with the literal words, so a change of the wording itself is noticed, which a
  // comparison with the constant would let pass.
  EXPECT_EQ(collector._text->text, "Você está ocupado.");
  // Outlasts the round's clock, so the child is free again and the next approach asks for help.
  Step(61);
  collector.OnPlayerEnter(*own);
  EXPECT_EQ(collector._text->text, TrashNPC::StandardMsg);
}

TEST_F(People, ADeliveryPaysOnceAndAnEndedOneIgnoresTaps) {
  PizzaDeliveryAchievementSO achievement;
  PizzaNPC& maker = Maker(achievement, {"Fonte", "Castelo", "Cinema"});
  Button& button = *maker._customerButton.Get<Button>();
  Frames(1);
  // Balances are compared with this starting amount, so the test does not depend on what a new
  // profile holds.
  const int coins = MoneySystem::Instance().GetPlayerCoinsInt();

  // The quest comes with a title and no tasks; the maker fills in its single one from the place it
  // picks.
  maker.StartQuest(std::make_shared<Quest>("Pizza"));
  ASSERT_TRUE(Manager().HasActiveQuest());
  EXPECT_EQ(Manager().CurrentQuest()->GetTasks().size(), 1u);
  // rfind with position 0 asks whether the task starts with the prefix. Which of the three places
  // was picked is left open.
  EXPECT_EQ(Manager().CurrentQuest()->GetCurrentTask().rfind("Leve até ", 0), 0u);
  Frames(1);
  button.Click();
  // Clicked again with no frame in between, so the end of the delivery has to take effect within
  // the first click: 30 coins and one step, not 60 and two.
  button.Click();
  EXPECT_FALSE(Manager().CurrentQuest());
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), coins + 30);
  EXPECT_EQ(achievement.GetStepCount(), 1);

  // Run out of time: no pay, and the ended customer's button does nothing for the quest that follows.
  maker.StartQuest(std::make_shared<Quest>("Pizza"));
  // Taken while the delivery runs, so that the same customer can still be tried after its time is
  // over.
  const Ref<GoalNPC> late = maker.Customer();
  Step(60);
  EXPECT_FALSE(Manager().CurrentQuest());
  EXPECT_TRUE(late->HasEnded());
  auto other = std::make_shared<Quest>("Outra", std::vector<std::string>{"a", "b"});
  Manager().SetCurrentQuest(other);
  // Three ways to reach the ended customer are tried: coming near, which must not show the button,
  // the button's own click, and a direct call to end the quest. The new quest stays at task 0 and
  // the balance at the first delivery's 30.
  late->OnPlayerEnter(*own);
  EXPECT_FALSE(maker._customerButton.IsActiveSelf());
  button.Click();
  late->EndQuestButton();
  EXPECT_EQ(other->GetCurrentTaskIndex(), 0);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), coins + 30);
  EXPECT_EQ(achievement.GetStepCount(), 1);
}

// Pay and count have to be stored together. If the process dies between the two, the next start
// may find both or neither, but never coins without a counted delivery.
TEST_F(People, AKillAsADeliveryIsPaidKeepsItsPayAndItsCountAlike) {
  PizzaDeliveryAchievementSO achievement;
  PizzaNPC& maker = Maker(achievement, {"Fonte"});
  Button& button = *maker._customerButton.Get<Button>();
  Frames(1);
  const int coins = MoneySystem::Instance().GetPlayerCoinsInt();
  maker.StartQuest(std::make_shared<Quest>("Pizza"));
  Frames(1);
  // Told of the pay after it is saved, and before the delivery is counted.
  MoneySystem::Instance().AddCallback({root, [](float) { std::raise(SIGKILL); }});
  // The click runs in a child process, so the kill ends that one and the test goes on. SIGKILL
  // cannot be caught: no destructor or closing write runs, and what remains is what had already
  // reached the store.
  EXPECT_EXIT(button.Click(), testing::KilledBySignal(SIGKILL), "");
  // This process never saw the click. Opening the same directory again and dropping the user and
  // the application data in memory makes the lines below read what the child process left on disk.
  Store::Close();
  Store::Open(dataDir.Path());
  Marrek::Entities::User::Erase();
  ApplicationData::Erase();
  const int paid = int(CurrentProfile().wallet->GetCurrency(MoneySystem::CURRENCY_ID).Funds) - coins;
  // Holds for 30 coins with one delivery counted and for 0 with none; 30 with none fails.
  EXPECT_EQ(paid, 30 * achievement.GetStepCount());
}

// The bag is lent: it shows on the avatar's body while the delivery lasts, and the saved outfit
// keeps its index 0 for the back.
TEST_F(People, TheAvatarWearsThePizzaBagWhileADeliveryLastsAndSavesNothing) {
  auto& maker = root.AddChild("Maker").Add<PizzaNPC>();
  maker._goalNPC = CUSTOMER;
  maker._customerButton = root.AddChild("Deliver");
  auto& button = maker._customerButton.Add<Button>();
  maker._places.push_back(root.AddChild("Fonte").Add<GoalPlaceNPC>());
  maker._bagAccessory = ItemIndex(BodyPartType::ACCESSORY_BODY, "Accessory_PizzaBag");
  // Index 0 is the empty back, so a bag that was not found has to stop the test here; otherwise
  // wearing nothing would pass as wearing the bag.
  ASSERT_GT(maker._bagAccessory, 0);
  Frames(1);
  CharacterBodyPart& back = own->Body.Get<CharacterBodyParts>()->GetBodyPart(BodyPartType::ACCESSORY_BODY);

  maker.StartQuest(std::make_shared<Quest>("Pizza"));
  Frames(2);
  EXPECT_EQ(back.ClothingIndex(), maker._bagAccessory);
  // The index alone does not prove that the avatar looks different, so the material on the mesh is
  // checked too.
  EXPECT_NE(back.Mesh->MaterialOf(0).name, "Nothing");
  Frames(1);
  button.Click();
  Frames(2);
  EXPECT_EQ(back.ClothingIndex(), 0);
  EXPECT_EQ(back.Mesh->MaterialOf(0).name, "Nothing");
  EXPECT_EQ(PlayerConfig().GetClothingIndex(BodyPartType::ACCESSORY_BODY), 0);
}

// Both plaza repairs follow the same path: the first task is to fetch the tool, completing it puts
// the bag on, and ending the errand takes it off. The errand is ended directly, without mending
// anything.
TEST_F(People, EachPlazaRepairLendsTheToolBagFromTheToolToItsEnd) {
  BuildPlazaPeople(root.AddChild("Plaza"), root.AddChild("Hud"));
  Frames(2);
  const int bag = ItemIndex(BodyPartType::ACCESSORY_BODY, "Accessory_ToolBag");
  ASSERT_GT(bag, 0);
  CharacterBodyPart& back = own->Body.Get<CharacterBodyParts>()->GetBodyPart(BodyPartType::ACCESSORY_BODY);
  for (FixItemQuestController* controller :
       {static_cast<FixItemQuestController*>(Stage::FindFirst<FixSodaMachineQuestController>().Get()),
        static_cast<FixItemQuestController*>(Stage::FindFirst<FixJumpQuestController>().Get())}) {
    // The search gives null when the plaza has no such controller, and the cast keeps it null, so
    // this is where a missing one shows.
    ASSERT_TRUE(controller);
    SCOPED_TRACE(controller->QuestDialogHandler->Title);
    controller->StartQuest(std::make_shared<Quest>(controller->QuestDialogHandler->Title));
    Frames(1);
    EXPECT_EQ(back.ClothingIndex(), 0) << "not before the tool";
    Manager().CompleteCurrentTask(true);
    Frames(1);
    EXPECT_EQ(back.ClothingIndex(), bag);
    EXPECT_NE(back.Mesh->MaterialOf(0).name, "Nothing");
    controller->EndQuest(true);
    Frames(1);
    EXPECT_EQ(back.ClothingIndex(), 0);
    EXPECT_EQ(PlayerConfig().GetClothingIndex(BodyPartType::ACCESSORY_BODY), 0) << "lent, never saved";
    // Clears the manager before the other controller starts its own errand in the next turn of the
    // loop.
    Manager().ResetQuest();
  }
}

// Uses the shipped quest and achievement in place of the test's own, so it checks that the plaza
// connects them: every piece collected has to reach the achievement's stored count, with just one
// frame gone from the round's clock.
TEST_F(People, ThePlazaLitterRoundCleanedInTimeStepsItsAchievement) {
  // Built whole before it wakes, as a scene is.
  const Node plaza = root.AddChild("Plaza");
  plaza.SetActive(false);
  BuildPlazaPeople(plaza, root.AddChild("Hud"));
  plaza.SetActive(true);
  Frames(2);
  const ShippedQuests& shipped = ShippedQuests::Get();
  const Ref<TrashNPC> collector = Stage::FindFirst<TrashNPC>();
  ASSERT_TRUE(collector);
  collector->StartQuestButton();
  Frames(1);
  const std::vector<Ref<QuestItem>> pieces = Pieces();
  ASSERT_EQ(pieces.size(), size_t(ShippedQuests::LITTER));
  for (const Ref<QuestItem>& piece : pieces) piece->OnPlayerEnter(*own);
  EXPECT_TRUE(shipped.litter.Completed());
  EXPECT_EQ(AchievementDataHelper::GetStepCount(shipped.litterAchievement.AchievementID), 1);
}

TEST_F(People, AWalkerAnimatesBySpeedAndStaysAtItsOnlyWaypoint) {
  // Pairs of speed and expected animation value. 2 and 15 give 25, 16 and 40 give 55; 15.5 lies
  // between the two bands and gives 0, as standing still does.
  const std::pair<float, float> speeds[] = {{0, 0}, {2, 25}, {15, 25}, {15.5f, 0}, {16, 55}, {40, 55}};
  for (const auto& [speed, animation] : speeds) EXPECT_EQ(WalkNPC::AnimationSpeed(speed), animation) << speed;

  const Node walker = root.AddChild("Walker");
  auto& walk = walker.Add<WalkNPC>();
  walk.waypoints = {root.AddChild("Only").SetPosition({3, 0, 0})};
  walk.defaultSpeed = 2;
  // Three units at speed 2 need about half of this time. The further step afterwards catches a
  // walker that overshoots or drifts once it has nowhere else to go.
  Step(3);
  EXPECT_NEAR(glm::length(walker.WorldPosition() - Vec3(3, 0, 0)), 0, 1e-3f);
  Step(1);
  EXPECT_NEAR(glm::length(walker.WorldPosition() - Vec3(3, 0, 0)), 0, 1e-3f);
}

// The least that makes the base controller usable: both hooks are overridden, and the end action
// is counted so that a test can tell one call from two.
class Controller : public FixItemQuestController {
 public:
  int endActions = 0;

 protected:
  void OnStartQuestFingerSelected() override {}
  void OnQuestEndAction() override { ++endActions; }
};

// A broken thing that is mended by one click, with no tool screen or animation between.
class Machine : public FixItemQuestBehaviour {
 public:
  void SetupDefaultFixableItemState() override {}
  void SetupFixedItemState() override {}
  void OnWaitingForInteractionItemClicked() override {
    // Done is set before the task completes, so whatever reacts to the completed task already
    // finds this machine mended. Destruction comes last, since the component is still in use until
    // then.
    BehaviourState = FixableItemState::Done;
    QuestManager::Instance().CompleteCurrentTask(true);
    // As a soda machine does: mended, it removes its behaviour.
    Engine::Destroy(Ref<Component>(this));
  }
};

// The distances are 30, 10, 10 and 20, so the order is item 1, item 2, item 3, item 0: the equal
// pair goes by place in the list, and the farthest comes last although it was added first.
TEST_F(People, TheArrowGoesToTheNearestBrokenThingThatIsLeft) {
  QuestDialogHandler definition;
  definition.Title = "Consertar de teste";
  auto& controller = root.AddChild("Controller").Add<Controller>();
  controller.QuestDialogHandler = &definition;
  controller._startTask = "Pegue a ferramenta";
  // The pattern "{0}" with "Conserte" gives the plain word, repeated once for each of the four
  // machines after the tool's task: five tasks in all.
  controller._genericTask = {"{0}", "Conserte"};
  for (const float x : {30.0f, 10.0f, 10.0f, 20.0f}) {
    auto& machine = root.AddChild("Machine").SetPosition({x, 0, 0}).Add<Machine>();
    machine.Controller = controller;
    controller.FixableItemBehaviours.push_back(machine);
  }
  Frames(1);
  EXPECT_EQ(controller.GetTasks(),
            (std::vector<std::string>{"Pegue a ferramenta", "Conserte", "Conserte", "Conserte", "Conserte"}));
  controller.StartQuest(std::make_shared<Quest>(definition.Title));
  // Completes the tool's task, after which the arrow turns to the machines.
  Manager().CompleteCurrentTask(true);
  const auto& items = controller.FixableItemBehaviours;
  EXPECT_EQ(CurrentArrow()->Target(), items[1]->Object());
  for (const size_t next : {2, 3, 0}) {
    CurrentArrow()->Target().Get<Machine>()->OnFixableItemClick();
    // The clicked machine destroys its behaviour, so a frame passes before the arrow is compared.
    // The loop reads only machines not yet clicked, whose references still hold.
    Frames(1);
    ASSERT_TRUE(CurrentArrow());
    EXPECT_EQ(CurrentArrow()->Target(), items[next]->Object());
  }
  // Mends the fourth machine, item 0, which completes the fifth task and so closes the quest.
  CurrentArrow()->Target().Get<Machine>()->OnFixableItemClick();
  EXPECT_FALSE(Manager().CurrentQuest());
  // The closing talk's last line stores the errand and counts the achievement once.
  controller.EndQuest(true);
  EXPECT_TRUE(definition.Completed());
  EXPECT_EQ(controller.endActions, 1);
}

TEST_F(People, TheArrowRidesOverTheAvatarAndFacesItsTarget) {
  SetArrowActive(true, root.AddChild("Target").SetPosition({20, 0, 0.5f}));
  Step(0.2);
  const Node arrow = CurrentArrow()->Object();
  EXPECT_NEAR(arrow.WorldPosition().x, own->Body.WorldPosition().x, 0.5f);
  const Vec3 forward = arrow.WorldOrientation() * Vec3(0, 0, 1);
  // The target is almost straight along x, so the x part of the arrow's forward, its local +z,
  // should be near 1. 0.95 allows a turn of about 18 degrees that is not quite finished.
  EXPECT_GT(forward.x, 0.95f);
  SetArrowActive(false);
  Frames(1);
  EXPECT_FALSE(CurrentArrow());
}

TEST_F(People, ATrampolineMendedInAnEarlierRunBouncesAndOffersNothing) {
  QuestDialogHandler definition;
  definition.Title = "Cama de teste";
  // Set before any frame runs, so the platform and the behaviour wake with the errand already
  // completed and have to take up the mended state by themselves.
  definition.SetCompleted(true);
  auto& controller = root.AddChild("Controller").Add<Controller>();
  controller.QuestDialogHandler = &definition;
  const Node trampoline = root.AddChild("Trampoline");
  auto& platform = trampoline.Add<JumpPlatform>();
  auto& behaviour = trampoline.Add<FixJumpQuestBehaviour>();
  behaviour.Controller = controller;
  behaviour.QuestDialogHandler = &definition;
  behaviour._jumpPlatform = platform;
  Frames(2);
  EXPECT_TRUE(platform.IsFixed());
  EXPECT_EQ(behaviour.BehaviourState, FixableItemState::Done);
  behaviour.OnFixableItemClick();
  // Some frames pass before the check, and a dialogue still loading counts as open, so one that is
  // slow to appear is caught too.
  Frames(3);
  EXPECT_FALSE(DialogueBox::IsOpenOrLoading());
}

// No frame runs in this test, so the avatar's jump is changed by the enter and exit calls made
// here and not by the physics. Broken, the platform leaves the height at 6.5; mended, it gives
// height 30 with impulse 1 and holds the jump input, and leaving brings back 6.5 and 25.
TEST_F(People, TheTrampolineGivesBackTheUsualJumpUnlessABoughtOneRuns) {
  const Node trampoline = root.AddChild("Trampoline");
  auto& area = trampoline.Add<BoxCollider3D>(Vec3(6, 3, 6));
  area.isTrigger = true;
  auto& platform = trampoline.Add<JumpPlatform>();
  const Ref<NetworkCharacterControllerCustom> cc = own->CharacterController();
  const Ref<Collider3D> body = own->Object().GetInChildren<Collider3D>();
  ASSERT_TRUE(body);

  platform.OnTriggerEnter(*body);
  EXPECT_EQ(cc->JumpHeight, 6.5f);
  platform.SetFixed(true);
  platform.OnTriggerEnter(*body);
  EXPECT_EQ(cc->JumpHeight, 30);
  EXPECT_EQ(cc->JumpImpulse, 1);
  EXPECT_TRUE(PlayerMovementInput::Shared().GetInput().Jump);
  platform.OnTriggerExit(body);
  EXPECT_EQ(cc->JumpHeight, 6.5f);
  EXPECT_EQ(cc->JumpImpulse, 25);
  EXPECT_FALSE(PlayerMovementInput::Shared().GetInput().Jump);

  // Stands in for a bought super jump that is still running: leaving must then keep the 30. The
  // hook is static and outlives the test, so it is made to answer false at the end.
  JumpPlatform::superJumpRunning = [] { return true; };
  platform.OnTriggerEnter(*body);
  platform.OnTriggerExit(body);
  EXPECT_EQ(cc->JumpHeight, 30);
  JumpPlatform::superJumpRunning = [] { return false; };
}

// Follows the quest through its three tasks, keeper, repair and gate, at index 0, 1 and 2. Every
// step is called twice or too early, to show that a repeat does not skip a task.
TEST_F(People, TheIntroTasksEachCompleteOnceAndTheGateStoresTheIntroAtOnce) {
  auto& guide = root.AddChild("Guide").Add<IntroNPC>();
  guide._lighthouseKeeper = root.AddChild("KeeperMark");
  auto& keeper = root.AddChild("Keeper").Add<IntroLighthouseNPC>();
  auto& fix = root.AddChild("Fix").Add<IntroFixLighthouse>();
  const Node lamp = root.AddChild("Lamp");
  fix._lamp = lamp;
  lamp.SetActive(false);
  Frames(1);

  guide.StartQuestFixLighthouse();
  const std::shared_ptr<Quest> quest = Manager().CurrentQuest();
  ASSERT_TRUE(quest);
  EXPECT_EQ(quest->GetCurrentTask(), IntroQuest::TALK_TASK);
  // The repair waits for the lamp.
  fix.FixLighthouse();
  // As long as the wait that sees the real repair through below, so a repair wrongly begun before
  // the talk would have finished and shown.
  Step(5);
  EXPECT_EQ(quest->GetCurrentTaskIndex(), 0);

  keeper.CompleteTaskTalkToLighthouseKeeper();
  keeper.CompleteTaskTalkToLighthouseKeeper();
  EXPECT_EQ(quest->GetCurrentTaskIndex(), 1);
  // Talking to the guide again leaves the errand where it is.
  guide.StartQuestFixLighthouse();
  EXPECT_EQ(Manager().CurrentQuest(), quest);
  EXPECT_EQ(quest->GetCurrentTaskIndex(), 1);

  fix.FixLighthouse();
  // The avatar is held while the repair runs; the second call falls into that time and must not
  // start another.
  EXPECT_EQ(own->State(), PlayerState::STOP);
  fix.FixLighthouse();
  // Lets the repair finish. Its component goes with it, so fix must not be used after this line.
  Step(5);
  // The repair is over: its object has gone.
  EXPECT_TRUE(lamp.IsActiveSelf());
  EXPECT_EQ(quest->GetCurrentTask(), IntroQuest::GATE_TASK);
  EXPECT_EQ(own->State(), PlayerState::MOVING);

  const Node gate = root.AddChild("Gate");
  auto& portal = gate.Add<IntroPortal>();
  auto& area = gate.Add<BoxCollider3D>(Vec3(4));
  area.isTrigger = true;
  portal._collider = area;
  portal._openedGates = root.AddChild("Open");
  portal._openedGates.SetActive(false);
  const Ref<Collider3D> body = own->Object().GetInChildren<Collider3D>();
  portal.OnTriggerEnter(*body);
  // Checked before any time passes: the intro counts as finished from the touch, not from the end
  // of the gate's opening, so leaving in between does not bring it back.
  EXPECT_TRUE(CurrentProfile().metaverseData->HasFinishedIntro());
  portal.OnTriggerEnter(*body);
  Step(1.2);
  EXPECT_TRUE(portal._openedGates.IsActiveSelf());
  // The gates are open but the last task is still current; it ends in the following step, which
  // also has to leave the avatar free to move.
  EXPECT_EQ(quest->GetCurrentTaskIndex(), 2);
  Step(4.2);
  EXPECT_FALSE(Manager().CurrentQuest());
  EXPECT_EQ(own->State(), PlayerState::MOVING);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
