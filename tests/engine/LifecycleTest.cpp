#include "engine/core/Time.h"
#include "engine/runtime/Overlay.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> events;

std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

/// Notes the steps of its life, and can be told to do something as it wakes.
struct Probe : Component {
  void Note(const std::string& what) const { events.push_back(Object().Name() + " " + what); }
  void OnWake() override {
    Note("wakes");
    if (whenWoken) whenWoken(Object());
  }
  void OnStart() override { Note("starts"); }
  void OnUpdate() override { ++updates; }
  void OnFixedStep() override { ++fixedSteps; }
  void OnDestroy() override { Note("goes"); }
  void OnAppPause(bool paused) override { Note(paused ? "pauses" : "resumes"); }

  std::function<void(Node)> whenWoken;
  int updates = 0;
  int fixedSteps = 0;
};

Builder WithProbe(const char* name) {
  return [name](Node root) { root.AddChild(name).Add<Probe>(); };
}

Routine NoteAfter(Wait wait, std::string what) {
  co_await wait;
  events.push_back(what);
}

class Life : public Testing::EngineTest {
 protected:
  // The runtime of the test before destroys its objects as it ends, and they note it.
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
  }
};

TEST_F(Life, ATreeWakesInsideTheCallAndStartsLater) {
  const Node parent = Build({}, "a", [](Node node) {
    node.Add<Probe>();
    node.AddChild("b").Add<Probe>();
    node.AddChild("c").SetActive(false).Add<Probe>();
    EXPECT_THAT(events, IsEmpty());
  });
  EXPECT_THAT(TakeEvents(), ElementsAre("a wakes", "b wakes"));
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("a starts", "b starts"));
  parent.Find("c").SetActive(true).SetActive(false).SetActive(true);
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("c wakes", "c starts"));
}

TEST_F(Life, DestructionWaitsForTheFramesEndAndKillsReferences) {
  const Node node = Node::Create("a");
  const Ref<Probe> probe = node.Add<Probe>();
  Signal<int> signal;
  signal.Connect(probe, [] { events.push_back("heard"); });
  Destroy(node);
  Destroy(node);
  EXPECT_TRUE(probe);
  Frames();
  signal.Emit(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("a wakes", "a goes"));
  Node::Create("heir").Add<Probe>();  // Takes over the freed slots.
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Object(), std::logic_error);
  EXPECT_THROW(node.Name(), std::logic_error);
}

TEST_F(Life, AnObjectDestroyedAsItWakesTakesTheRestOfItsTreeUnwoken) {
  const Node node = Build({}, "a", [](Node node) {
    node.Add<Probe>().whenWoken = DestroyNow;
    node.AddChild("b").Add<Probe>();
  });
  Frames();
  EXPECT_FALSE(node);
  EXPECT_THAT(TakeEvents(), ElementsAre("a wakes", "a goes"));
}

TEST_F(Life, ASignalFiresOverASnapshotAndSurvivesAnException) {
  const Node owner = Node::Create("Menu").AddChild("Play");
  Signal<> signal;
  signal.Connect(owner, [&] {
    signal.Connect(owner, [] { events.push_back("late"); });
    throw std::runtime_error("boom");
  });
  signal.Connect(owner, [] { events.push_back("second"); });
  signal.Emit();
  EXPECT_THAT(TakeEvents(), ElementsAre("second"));
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("Menu/Play: boom"));
}

TEST_F(Life, ScenesReplaceOrJoinEachOther) {
  Show(WithProbe("old"), "Old");
  Node::Create("kept").MakePersistent();
  Stage::Register("New", WithProbe("new"));
  Stage::Register("Extra", WithProbe("extra"));
  TakeEvents();

  Stage::Load("New");
  Stage::Load("Extra", {.mode = LoadMode::Additive});
  EXPECT_THAT(events, IsEmpty());
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("old goes", "new wakes", "extra wakes", "new starts", "extra starts"));
  EXPECT_EQ(Node::Create("orphan").GetScene().Name(), "New");
  EXPECT_TRUE(Stage::Persistent().Root().Find("kept"));

  Stage::Unload(Stage::Active());
  Frames();
  EXPECT_EQ(Stage::Active().Name(), "Extra");
}

TEST_F(Life, WhatGoesCanTellItsOwnEndFromItsScenesUnload) {
  std::vector<bool> unloading;
  Show(
      [](Node root) {
        for (const char* name : {"alone", "with the scene"}) root.AddChild(name).AddChild("part");
      },
      "First");
  struct Teller : Component {
    std::vector<bool>* told = nullptr;
    void OnDestroy() override { told->push_back(Stage::IsUnloading(Object())); }
  };
  for (const Node& top : Stage::Active().Root().Children()) top.Child(0).Add<Teller>().told = &unloading;
  Destroy(Stage::Active().Root().Find("alone"));
  Frames();
  EXPECT_THAT(unloading, ElementsAre(false));
  Show([](Node) {}, "Second");
  EXPECT_THAT(unloading, ElementsAre(false, true));
  EXPECT_FALSE(Stage::IsUnloading(Stage::Active().Root()));
}

TEST_F(Life, ALoadCanBeHeldAndAFailedOneChangesNothing) {
  Show(WithProbe("old"), "Old");
  Stage::Register("New", WithProbe("new"));
  const Ref<SceneLoad> load = Stage::Load("New", {.held = true});
  Stage::Load("Nowhere", {}, [](Scene scene) { events.push_back(scene ? "loaded" : "failed"); });
  Frames(3);
  EXPECT_EQ(events.back(), "failed");
  EXPECT_EQ(Stage::Active().Name(), "Old");
  load->Release();
  Frames();
  EXPECT_EQ(Stage::Active().Name(), "New");
}

TEST_F(Life, RoutinesWaitOnTheirOwnClocksAndResumeInOrder) {
  Component& owner = Node::Create("a").Add<Component>();
  Time::SetScale(0.5f);
  owner.StartRoutine(NoteAfter(Seconds(1), "scaled"));
  owner.StartRoutine(NoteAfter(RealSeconds(1), "real"));
  owner.StartRoutine(NoteAfter(Seconds(0), "zero"));
  owner.StartRoutine(NoteAfter(NextFrame(), "frame"));
  owner.StartRoutine(NoteAfter(NextFrame(), "stopped")).Stop();
  owner.SetEnabled(false);
  EXPECT_THAT(events, IsEmpty());
  Frames(59);
  EXPECT_THAT(TakeEvents(), ElementsAre("zero", "frame"));
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("real"));
  Frames(60);
  EXPECT_THAT(TakeEvents(), ElementsAre("scaled"));
}

TEST_F(Life, RoutinesEndWithTheirObjectEvenByTheirOwnHand) {
  const auto leave = [](Node node, bool destroy) -> Routine {
    co_await NoteAfter(NextFrame(), "inner");
    destroy ? DestroyNow(node) : void(node.SetActive(false));
    co_await NextFrame();
    events.push_back("undead");
  };
  for (const bool destroy : {true, false}) {
    const Node node = Node::Create("a");
    node.Add<Component>().StartRoutine(leave(node, destroy));
  }
  Node::Create("b").SetActive(false).Add<Component>().StartRoutine(NoteAfter(NextFrame(), "inactive"));
  Frames(4);
  EXPECT_THAT(TakeEvents(), ElementsAre("inner", "inner", "inactive"));
}

TEST_F(Life, AnExceptionEndsItsRoutineAndIsCounted) {
  const auto fail = []() -> Routine {
    co_await NextFrame();
    Ref<Probe>()->Object();
  };
  const auto outer = [](Routine inner) -> Routine {
    co_await inner;
    events.push_back("went on");
  };
  Node::Create("a").Add<Component>().StartRoutine(outer(fail()));
  Frames(2);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("destroyed Probe")));
}

TEST_F(Life, BehindAnOverlayTheAppStandsStill) {
  Probe& app = Node::Create("app").Add<Probe>();
  Step(1);
  EXPECT_EQ(app.fixedSteps, 50);
  app.StartRoutine(NoteAfter(RealSeconds(0.5f), "timer"));
  TakeEvents();

  Overlay::Open("player", WithProbe("front"));
  Post([] { events.push_back("answer"); });
  Step(2);
  EXPECT_EQ(app.updates, 60);
  EXPECT_EQ(Stage::OverlayScene().Root().GetInChildren<Probe>()->updates, 120);

  Overlay::Close();
  Step(0.25);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("app pauses", "front wakes", "front starts", "front goes", "app resumes", "answer"));
  Step(0.25);
  EXPECT_THAT(TakeEvents(), ElementsAre("timer"));
}

TEST_F(Life, RectanglesFollowTheirAnchorsAndKeepTheirPlaceWhenMoved) {
  const Node parent = Node::Create("parent").SetSize({400, 200}).SetScale(2.0f);
  const Node corner = parent.AddChild("corner").Place(Anchor::TOP_RIGHT, {-30, -20}, {40, 20});
  const Node panel = parent.AddChild("panel").Stretch({10, 20, 30, 40});
  parent.SetSize({600, 200});
  EXPECT_EQ(corner.WorldPosition(), Vec3(540, 160, 0));
  EXPECT_EQ(panel.Size(), Vec2(560, 140));
  EXPECT_EQ(panel.Position(), Vec3(-10, 10, 0));

  corner.SetParent({}, true);
  EXPECT_EQ(corner.WorldPosition(), Vec3(540, 160, 0));
  EXPECT_EQ(corner.Scale(), Vec3(2));
}

}  // namespace
}  // namespace Engine
