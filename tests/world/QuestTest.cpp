// Quests as the world runs them: the one running quest and its listeners, the countdown, definitions and their
// texts, the card, achievements and collectables, and the reset that goes with every world scene.
#include <csignal>

#include "WorldTest.h"
#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/storage/Store.h"
#include "engine/ui/Ui.h"
#include "framework/Register.h"
#include "framework/navigation/WorldFlags.h"
#include "framework/storage/User.h"
#include "world/Register.h"
#include "world/quests/QuestScreens.h"
#include "world/quests/ShippedQuests.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

/// Writes down what it hears.
class Listener : public Component, public IQuestEvent, public IQuestTimeout {
 public:
  void OnTaskComplete(bool success) override { heard.push_back(success ? "task" : "task failed"); }
  void OnQuestComplete(bool success) override { heard.push_back(success ? "quest" : "quest failed"); }
  // Fails the running task from within the callback. With a quest of one task that ends the quest,
  // so the listener has heard "timeout" and then "quest failed".
  void Timeout() override {
    heard.push_back("timeout");
    QuestManager::Instance().CompleteCurrentTask(false);
  }
  std::vector<std::string> heard;
};

// The quest manager is one instance for the whole process. It is therefore reset on both sides of
// each test, or a quest and its listeners would run on into the next one.
class Quests : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    Marrek::Entities::User::Erase();
    ApplicationData::Erase();
    root = Node::Create("Quests");
    // Comes after the modules are registered and the saved data erased, so that each test begins
    // with no quest running.
    QuestManager::Instance().ResetQuest();
  }
  void TearDown() override {
    // Before the base class takes the world down, so that no quest is still running while its
    // listeners go.
    QuestManager::Instance().ResetQuest();
    WorldTest::TearDown();
  }
  // Each listener gets a node of its own, so that a test can destroy one and leave the others. The
  // reference is good only as long as that node lives.
  Listener& AddListener() { return root.AddChild("Listener").Add<Listener>(); }
  // Titles count from 0: Tasks(2) holds "Tarefa 0" and "Tarefa 1". Tasks(0) gives a quest without
  // tasks, which is a case of its own below.
  static std::shared_ptr<Quest> Tasks(int count) {
    std::vector<std::string> tasks;
    for (int i = 0; i < count; ++i) tasks.push_back(fmt::format("Tarefa {}", i));
    return std::make_shared<Quest>("Missão", tasks);
  }
  static QuestManager& Manager() { return QuestManager::Instance(); }
};

TEST_F(Quests, TasksReachEveryLiveListenerAndTheLastEndsTheQuest) {
  Listener& first = AddListener();
  Listener& second = AddListener();
  Listener& gone = AddListener();
  Manager().SetCurrentQuest(first, Tasks(3));
  Manager().AddHandle(second);
  Manager().AddHandle(gone);
  // Destroyed while it is still on the manager's list: the completions that follow have to pass
  // over it.
  DestroyNow(gone.Object());

  EXPECT_TRUE(Manager().HasActiveQuest());
  Manager().CompleteCurrentTask(true);
  // A failed task does not end a quest that has more tasks; the next one follows. The last
  // completion is heard as "quest" alone, without a "task" before it.
  Manager().CompleteCurrentTask(false);
  Manager().CompleteCurrentTask(true);
  const std::vector<std::string> expected{"task", "task failed", "quest"};
  EXPECT_EQ(first.heard, expected);
  EXPECT_EQ(second.heard, expected);
  EXPECT_EQ(Manager().CurrentQuest(), nullptr);
  // The end of a quest also empties the list of listeners, so whoever wants to hear the next quest
  // has to be handed over again, as first is below.
  EXPECT_EQ(Manager().HandleCount(), 0u);
  // Nothing runs: nothing happens.
  Manager().CompleteCurrentTask(true);
  EXPECT_EQ(first.heard.size(), 3u);

  // No tasks: finished at once, and its first completion ends it.
  Manager().SetCurrentQuest(first, Tasks(0));
  // A quest without tasks is set but does not count as active, so another may take its place.
  EXPECT_FALSE(Manager().HasActiveQuest());
  EXPECT_TRUE(Manager().CanChangeQuest());
  Manager().CompleteCurrentTask(true);
  EXPECT_EQ(first.heard.back(), "quest");
}

TEST_F(Quests, TheCountdownTimesOutAtThe59thSecondOnlyWhileItsQuestRuns) {
  auto& behaviour = root.Add<QuestManagerBehaviour>();
  // The times count from SetCallback. A completeAfter of -1 leaves the quest to run out; otherwise
  // the bounds in timesOutBetween are not used.
  struct Case {
    const char* name;
    double holdSeconds;
    double completeAfter;
    double timesOutBetween[2];
  };
  const Case cases[] = {
      {"plain", 0, -1, {58.5, 59.5}},
      {"load screen held 3 s", 3, -1, {61.4, 62.6}},
      {"completed after 30 s", 0, 30, {-1, -1}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Listener& listener = AddListener();
    Manager().SetCurrentQuest(listener, Tasks(1));
    // Set before the countdown starts. While it is on, the countdown stands still, so 3 s of load
    // screen move the timeout from about 59 s to about 62 s.
    Marrek::Navigation::WorldFlags::isLoadScreenLocked = each.holdSeconds > 0;
    behaviour.SetCallback(60, &listener);
    if (each.holdSeconds > 0) {
      Step(each.holdSeconds);
      Marrek::Navigation::WorldFlags::isLoadScreenLocked = false;
    }
    if (each.completeAfter > 0) {
      Step(each.completeAfter);
      Manager().CompleteCurrentTask(true);
      // 30 s and 40 s make 70 s, well past the timeout, and still only the completion has been
      // heard.
      Step(40);
      EXPECT_EQ(listener.heard, std::vector<std::string>{"quest"});
      continue;
    }
    // The held time has already been stepped, so it is taken off: 61.4 - 3 leaves 58.4 s to the
    // lower bound, and 1.2 s more reach the upper one.
    Step(each.timesOutBetween[0] - each.holdSeconds);
    EXPECT_TRUE(listener.heard.empty());
    Step(each.timesOutBetween[1] - each.timesOutBetween[0]);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"timeout", "quest failed"}));
  }

  // A second call replaces the first countdown.
  Listener& listener = AddListener();
  Manager().SetCurrentQuest(listener, Tasks(1));
  behaviour.SetCallback(60, &listener);
  Step(10);
  behaviour.SetCallback(5, &listener);
  // The new 5 s count from the second call and run out about a second early too, so 4.5 s are
  // enough.
  Step(4.5);
  EXPECT_EQ(listener.heard.size(), 2u);
  // The first countdown would have run out within this minute, 59 s after its own start. Nothing
  // more is heard, so it was really replaced and does not run beside the second.
  Step(60);
  EXPECT_EQ(listener.heard.size(), 2u);
}

TEST_F(Quests, AWorldScenesManagerTakesItsQuestAndCountdownWithIt) {
  // The overrides do nothing, so whatever happens to the quest when the scene goes is the work of
  // the base class and the countdown.
  class Scene : public MultiplayerSceneManager {
   public:
    MultiplayerMapID GetMapID() const override { return MultiplayerMapID::CASTLE; }

   protected:
    void OnStart() override {}
    void OnSpawnPlayer(NetworkRunner&, PlayerRef) override {}
  };
  // The manager and the countdown share the scene's node, while the listener hangs under root and
  // outlives them. It could therefore still hear a late timeout.
  const Node scene = root.AddChild("Scene");
  auto& behaviour = scene.Add<QuestManagerBehaviour>();
  scene.Add<Scene>();
  Listener& listener = AddListener();
  Manager().SetCurrentQuest(listener, Tasks(2));
  behaviour.SetCallback(60, &listener);
  // A running quest holds the child in its scene: both checks answer yes until the quest is gone.
  EXPECT_TRUE(RefuseWhileBusy());
  EXPECT_TRUE(LoadScene::ChangeSceneIsBlock());

  DestroyNow(scene);
  EXPECT_FALSE(Manager().HasActiveQuest());
  EXPECT_FALSE(LoadScene::ChangeSceneIsBlock());
  // Longer than the 60 s of the countdown. The quest ends without a word: neither a timeout nor a
  // failure is reported.
  Step(70);
  EXPECT_TRUE(listener.heard.empty());
}

TEST_F(Quests, DefinitionsCountStoreAndPresentThemselves) {
  CollectableQuestSO collectable;
  collectable.Title = "Juntar  moedas";
  collectable.SetTotal(3);
  collectable.PresentingText = "{Collected} de {Total}";
  int completions = 0;
  collectable.OnComplete.Connect(Owner::Forever(), [&] { ++completions; });
  collectable.Collect();
  collectable.Collect();
  EXPECT_FALSE(collectable.Completed());
  // The key is the title without its blanks and with "_Completed" behind it, so the two blanks in
  // "Juntar  moedas" leave no trace.
  EXPECT_EQ(CurrentProfile().metaverseData->quests->back().key, "Juntarmoedas_Completed");
  collectable.Collect();
  EXPECT_TRUE(collectable.Completed());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(collectable.GetFormattedPresentingText(), "3 de 3");

  DeliverQuestSO delivery;
  delivery.Title = "Entregar";
  delivery.SetTotal(4);
  for (int i = 0; i < 3; ++i) delivery.Collect();
  // Delivers three of the four, which is not enough. After the fourth is collected a second
  // delivery completes the quest, and {Delivered} reads 4 after two calls: it counts things, not
  // deliveries.
  delivery.Deliver();
  EXPECT_FALSE(delivery.Completed());
  delivery.Collect();
  delivery.Deliver();
  EXPECT_TRUE(delivery.Completed());
  delivery.PresentingText = "{Delivered}/{Total}";
  EXPECT_EQ(delivery.GetFormattedPresentingText(), "4/4");

  InteractionQuestSO interaction;
  interaction.Title = "Tocar o sino";
  // {Completed} is replaced by a word for the state, "Fazer" before the interaction and "Feito"
  // after it.
  interaction.PresentingText = "{Completed}!";
  EXPECT_EQ(interaction.GetFormattedPresentingText(), "Fazer!");
  interaction.Interact();
  EXPECT_EQ(interaction.GetFormattedPresentingText(), "Feito!");

  // An object that waits for a quest: an empty quest counts as done.
  const Node hidden = root.AddChild("Hidden");
  auto& dependent = hidden.Add<QuestDepentObject>();
  // Set before the first frame, in which the component may already act. False turns the effect
  // round: a quest that is done hides the object.
  dependent._enableWhenQuestIsDone = false;
  const Node removed = root.AddChild("Removed");
  auto& removing = removed.Add<QuestDepentObject>();
  removing._enableWhenQuestIsDone = false;
  removing._destroyObject = true;
  Frames(2);
  EXPECT_FALSE(hidden.IsActiveSelf());
  // Having acted, the component takes itself off the node, while the node stays.
  EXPECT_FALSE(hidden.Get<QuestDepentObject>());
  // With _destroyObject the node itself goes, and a handle to a destroyed node tests as false.
  EXPECT_FALSE(removed);
}

TEST_F(Quests, TheCardFollowsItsQuestAndOnlyItsQuest) {
  // Additive, so that the interface comes beside the test's own nodes and does not replace them.
  Stage::Load(Scenes::METAVERSE_UI, {.mode = LoadMode::Additive});
  Frames(2);
  Listener& listener = AddListener();
  Manager().SetCurrentQuest(listener, Tasks(3));
  // The card appears because a quest was set, and needs frames to come up and fill in its texts.
  Frames(2);
  const Ref<QuestSystemUI> card = Stage::FindFirst<QuestSystemUI>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->_title->text, "Missão");
  EXPECT_EQ(card->Task()->_title->text, "Tarefa 0");
  Manager().CompleteCurrentTask(true);
  EXPECT_TRUE(card->Task()->_checkmark.IsActiveSelf());
  // The tick of a finished task stands for half a second before the next title takes its place;
  // 0.6 s is just past that.
  Step(0.6);
  EXPECT_FALSE(card->Task()->_checkmark.IsActiveSelf());
  EXPECT_EQ(card->Task()->_title->text, "Tarefa 1");

  // The last two tasks within the half second: the card shows the end, not a task of a quest that is over.
  Manager().CompleteCurrentTask(true);
  Manager().CompleteCurrentTask(true);
  Step(0.6);
  EXPECT_TRUE(card->_checkMark.IsActiveSelf());
  EXPECT_FALSE(card->_tasksParent.IsActiveSelf());
  EXPECT_EQ(card->Task()->_title->text, "Tarefa 1");
  // The card removes itself some seconds after the end. Waiting for that matters for what follows,
  // as FindFirst could otherwise return this old card.
  EXPECT_TRUE(StepUntil([&] { return !card; }, 6));

  // A failed single task shows the fail marks; a card that starts after its quest ended removes itself.
  Manager().SetCurrentQuest(listener, Tasks(1));
  Frames(2);
  const Ref<QuestSystemUI> failed = Stage::FindFirst<QuestSystemUI>();
  Manager().CompleteCurrentTask(false);
  Step(0.6);
  EXPECT_TRUE(failed->_failObject.IsActiveSelf());
  EXPECT_FALSE(failed->_checkMark.IsActiveSelf());
  // Set and completed with no frame in between, so the new card finds no quest when it starts. The
  // one card left at the end is the failed one, still on show.
  Manager().SetCurrentQuest(listener, Tasks(1));
  Manager().CompleteCurrentTask(true);
  Frames(3);
  EXPECT_EQ(Stage::FindAll<QuestSystemUI>().size(), 1u);
}

TEST_F(Quests, AnAchievementShowsItsTrophyOnlyOnTheStepThatReachesItsTarget) {
  CompleteSingleTaskAchievementoSO achievement;
  achievement.AchievementID = "test";
  achievement.Target = 3;
  std::vector<BaseAchievementSO*> unlocked;
  AchievementTracker::AddListener({root, [&](BaseAchievementSO* which) { unlocked.push_back(which); }});
  // Four steps for a target of 3: unlocked at the third and still so at the fourth, but announced
  // once. The count goes on to 4 and is not cut off at the target.
  for (int step = 1; step <= 4; ++step) {
    achievement.CompleteStep();
    EXPECT_EQ(achievement.IsUnlocked(), step >= 3) << step;
  }
  EXPECT_EQ(unlocked, std::vector<BaseAchievementSO*>{&achievement});
  EXPECT_EQ(AchievementDataHelper::GetStepCount("test"), 4);
}

TEST_F(Quests, SealsAreRestoredInSavedOrderAndStepTheirAchievementOnlyWhenFound) {
  UniqueCollectableQuestSO seals;
  seals.Title = "Selos de teste";
  CollectSealsAchievementSO achievement;
  achievement._sealQuest = &seals;
  achievement.Target = 3;
  std::vector<BaseAchievementSO*> unlocked;
  AchievementTracker::AddListener({root, [&](BaseAchievementSO* which) { unlocked.push_back(which); }});
  // Found in an earlier run: 2, then 0, and an index that this scene no longer has.
  CurrentProfile().metaverseData->UpdateUniqueCollectableList(seals.CollectedIndexesKey(), "2,0,7,x");
  // The number found is saved apart from the list of places, so a test that stages an earlier run
  // has to set both.
  seals.SetCollected(2);

  const Node list = root.AddChild("Seals");
  auto& collectables = list.AddChild("List").Add<UniqueCollectableList>();
  collectables.Quest = &seals;
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    const Node seal = collectables.Object().AddChild(fmt::format("Seal{}", i));
    // A seal's position in this vector is the index by which it is saved: reordering the seals of
    // a scene would make saved finds point at other seals.
    collectables.UniqueCollectables.push_back(seal);
  }
  for (const Node& seal : collectables.UniqueCollectables) {
    auto& item = seal.Add<SealUniqueCollectableItem>();
    item._quest = &seals;
    item._sealsAchievements = {&achievement};
    seal.Add<BoxCollider3D>(Vec3(1)).isTrigger = true;
  }
  Frames(2);
  const auto collected = [&](int i) {
    return collectables.UniqueCollectables[i].Get<SealUniqueCollectableItem>()->IsCollected;
  };
  EXPECT_TRUE(collected(0) && collected(2) && !collected(1));
  // Nothing here calls SetTotal: the total is as many as the list holds.
  EXPECT_EQ(seals.Total(), 3);
  // A restored seal can no longer be touched, so it is not found a second time.
  EXPECT_FALSE(collectables.UniqueCollectables[2].Get<BoxCollider3D>()->IsEnabled());
  // Restoring is no find: no trophy may show each time the child comes back to the scene.
  EXPECT_TRUE(unlocked.empty());

  Player& own = SpawnOffline();
  // The one find of this run brings the quest from 2 to 3. It also unlocks an achievement that
  // wants three, so the two seals of the earlier run count towards it.
  collectables.UniqueCollectables[1].Get<SealUniqueCollectableItem>()->OnPlayerEnter(own);
  EXPECT_EQ(seals.Collected(), 3);
  EXPECT_TRUE(seals.Completed());
  EXPECT_EQ(unlocked, std::vector<BaseAchievementSO*>{&achievement});
  // The unknown indexes stay saved.
  EXPECT_EQ(CurrentProfile().metaverseData->GetUniqueCollectableList(seals.CollectedIndexesKey()), "2,0,7,x,1");
}

TEST_F(Quests, AKillAsASealIsFoundKeepsItsCountAndItsPlaceAlike) {
  UniqueCollectableQuestSO seals;
  seals.Title = "Selos de teste";
  const Node list = root.AddChild("Seals");
  auto& collectables = list.AddChild("List").Add<UniqueCollectableList>();
  collectables.Quest = &seals;
  const Node seal = collectables.Object().AddChild("Seal");
  collectables.UniqueCollectables.push_back(seal);
  auto& item = seal.Add<SealUniqueCollectableItem>();
  item._quest = &seals;
  Frames(2);
  Player& own = SpawnOffline();
  // Told of the find after its count is saved, and before its place is.
  seals.AddListener({root, [] { std::raise(SIGKILL); }});
  // Runs in a child process, which the signal ends in the middle of the find. Only what that
  // process had written to the store is left of it; the memory of this one knows nothing of the
  // find.
  EXPECT_EXIT(item.OnPlayerEnter(own), testing::KilledBySignal(SIGKILL), "");
  // Reopened, and the cached user and data dropped, so that the checks read what the killed
  // process left on disk.
  Store::Close();
  Store::Open(dataDir.Path());
  Marrek::Entities::User::Erase();
  ApplicationData::Erase();
  const std::string places = CurrentProfile().metaverseData->GetUniqueCollectableList(seals.CollectedIndexesKey());
  // Either outcome is fine as long as the two agree: no place and a count of 0, or one place and a
  // count of 1. A count without its place would leave the seal to be found and counted again.
  EXPECT_EQ(seals.Collected(), places.empty() ? 0 : 1) << places;
}

TEST_F(Quests, TheAchievementListHoldsEachOnceAndTicksTheUnlocked) {
  const ShippedQuests& shipped = ShippedQuests::Get();
  // One step unlocks this achievement, and it is the only one with progress, so exactly one row
  // may have its tick.
  AchievementDataHelper::UpdateStepCount(shipped.trampolineAchievement.AchievementID, 1);
  const Node panel = Ui::Screen(root, "Panel");
  BuildAchievementList(panel);
  // Shown twice, as the list is brought up to date when it appears: rows added again on the second
  // showing would double their number.
  for (int shown = 0; shown < 2; ++shown) {
    panel.SetActive(false);
    panel.SetActive(true);
    Frames(1);
    const std::vector<Ref<QuestUI>> rows = panel.GetAllInChildren<QuestUI>();
    ASSERT_EQ(rows.size(), shipped.achievements.GetAchievementsList().size());
    for (const Ref<QuestUI>& row : rows) {
      // Compares two truths, so it fails both for a missing tick on the trampoline's row and for a
      // tick on another one.
      EXPECT_EQ(row->_checkmark.IsActiveSelf(), row->_title->text == shipped.trampolineAchievement.Title)
          << row->_title->text;
    }
  }
}

TEST_F(Quests, TheShippedSealsAchievementWantsEveryShippedSeal) {
  const ShippedQuests& shipped = ShippedQuests::Get();
  // The target and the number of seals are kept in two places. With a target above the number of
  // seals, the achievement could not be reached.
  EXPECT_EQ(shipped.sealsAchievement.Target, ShippedQuests::SEALS);
  EXPECT_EQ(shipped.litter.Total(), int(shipped.litter.Tasks.size()));
  for (const BaseAchievementSO* achievement : shipped.achievements.GetAchievementsList()) {
    EXPECT_FALSE(achievement->Title.empty() || achievement->TrophyMessage.empty() ||
                 achievement->AchievementID.empty());
  }
  // The casts give the braced list one element type, whatever the type of each quest.
  for (const QuestSO* quest :
       {static_cast<const QuestSO*>(&shipped.pizza), static_cast<const QuestSO*>(&shipped.litter),
        static_cast<const QuestSO*>(&shipped.sodaMachines), static_cast<const QuestSO*>(&shipped.trampoline)}) {
    EXPECT_FALSE(quest->haveSpawnable) << quest->Title;
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
