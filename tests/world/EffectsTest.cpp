// The scene's small pieces: events and values, floating, facing the camera, confetti, outlines and sounds.
#include "app/Register.h"
#include "engine/core/Time.h"
#include "engine/render3d/Model.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/places/SceneEffects.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::Sound::SoundManager;

// Each case builds a small scene inside Show, keeps handles to the nodes or components it needs,
// then drives them by direct calls or by letting engine time pass with Step and Frames. Results
// are read back as plain state: counters, positions, layers, volumes and animator state names. The
// constructor sets the content directory because it runs before SetUp, and the two registrations
// follow EngineTest::SetUp.
class Effects : public ::Testing::EngineTest {
 protected:
  Effects() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
  }
};

TEST_F(Effects, EventsReachEachListenerOnceAndValuesTellEveryWrite) {
  GameEvent event;
  int heard = 0;
  Show([&](Node root) {
    auto& listener = root.AddChild("Listener").Add<GameEventListener>();
    listener.Event = &event;
    listener.Response.Connect(root, [&heard] { ++heard; });
  });
  // The listener already stands in the list at index 0, so this registers it a second time; a kept
  // duplicate would make heard 2 after one Raise.
  event.RegisterListener(event.eventListeners.at(0));
  event.Raise();
  EXPECT_EQ(heard, 1);
  Stage::FindFirst<GameEventListener>()->SetEnabled(false);
  event.Raise();
  EXPECT_EQ(heard, 1);

  FloatVariable value;
  std::vector<float> seen;
  const Node owner = Stage::FindFirst<GameEventListener>()->Object();
  value.OnChange.Connect(owner, [&seen](float v) { seen.push_back(v); });
  value.SetValue(2);
  // Writing an equal value still notifies, so seen holds 2 twice.
  value.SetValue(2);
  EXPECT_EQ(seen, (std::vector<float>{2, 2}));
  value.Forget();
  value.SetValue(3);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Effects, AFloatStartingAtTheTopSinksAtOnceAndStopsForGoodWhenDisabled) {
  Node balloon;
  Show([&](Node root) {
    balloon = root.AddChild("Balloon").SetPosition({0, 2, 0});
    auto& floating = balloon.Add<UpAndDownAnimation>();
    // The balloon starts at this upper limit, so its first stroke goes down: 1 unit in 2 s, hence
    // y 1.5 after 1 s.
    floating._maxUP = 2;
    floating._maxDown = 1;
    floating._time = 2;
  });
  Step(1);
  EXPECT_NEAR(balloon.Position().y, 1.5f, 0.1f) << "halfway down after half a stroke";
  Step(1.05);
  EXPECT_NEAR(balloon.Position().y, 1.0f, 0.05f);
  balloon.SetActive(false);
  balloon.SetActive(true);
  // Longer than one 2 s stroke, so a movement still under way would be over before the resting
  // height is taken.
  Step(2.1);
  const float stopped = balloon.Position().y;
  Step(3);
  EXPECT_EQ(balloon.Position().y, stopped);
}

TEST_F(Effects, TheCannonFiresEveryDelayUntilTheChildLeaves) {
  const auto rig = Model::Load("Humanoid/Rig");
  ASSERT_TRUE(rig);
  Ref<CannonConfetti> cannon;
  Show([&](Node root) {
    const Node node = rig->Instantiate(root, "Cannon");
    cannon = node.Add<CannonConfetti>();
    cannon->_loopAmmount = 3;
    cannon->_delay = 10;
    // The trigger Play enters Fire, and the clip, which does not loop, falls back to Idle at its
    // end, so the state's name tells whether a shot has just gone off.
    cannon->_animator = node.Add<Animator3D>(
        rig,
        AnimatorGraph{.states = {{.name = "Idle", .clip = "idle"}, {.name = "Fire", .clip = "wave", .loop = false}},
                      .transitions = {{.to = "Fire", .trigger = "Play", .blend = 0},
                                      {.from = "Fire", .to = "Idle", .exitTime = 1, .blend = 0}}});
  });
  cannon->StartFiring();
  Step(0.2);
  EXPECT_EQ(cannon->_animator->State(), "Fire");
  Step(5);
  EXPECT_EQ(cannon->_animator->State(), "Idle");
  Step(5);
  EXPECT_EQ(cannon->_animator->State(), "Fire") << "the second shot, at 10 s";
  // Brings the clock to 15 s; the next step ends at 21 s, just after a third shot would be due at
  // 20 s.
  Step(4.8);
  cannon->StopFiring();
  Step(6);
  EXPECT_EQ(cannon->_animator->State(), "Idle") << "left at 15 s: no third shot";
}

TEST_F(Effects, TheOutlineMovesTheRootAndItsChildrenOnly) {
  Node root, child, grandchild, clickable;
  Ref<OutlineObject> outline;
  Show([&](Node scene) {
    root = scene.AddChild("Lighthouse");
    child = root.AddChild("Tower");
    grandchild = child.AddChild("Lamp");
    clickable = scene.AddChild("TapHere");
    outline = root.Add<OutlineObject>();
    outline->_clickable = clickable;
  });
  outline->OutlineOn();
  EXPECT_EQ(root.Layer(), OutlineObject::OUTLINE_LAYER);
  EXPECT_EQ(child.Layer(), OutlineObject::OUTLINE_LAYER);
  // Only direct children follow the root's layer; a node two levels down keeps its own.
  EXPECT_EQ(grandchild.Layer(), OutlineObject::DEFAULT_LAYER);
  EXPECT_TRUE(clickable.IsActive());
  outline->OulineOff();
  EXPECT_EQ(child.Layer(), OutlineObject::DEFAULT_LAYER);
  EXPECT_FALSE(clickable.IsActive());
}

TEST_F(Effects, SoundsFollowTheFamilysChannels) {
  SoundManager& sound = SoundManager::Instance();
  sound.musicVolume = 0.5f;
  sound.SetSoundEffectsEnabled(false);
  std::vector<Ref<AudioSource>> sources;
  std::vector<Ref<AutoPlayFromSoundManager>> players;
  Show([&](Node root) {
    for (const auto type : {SoundManager::backgroundMusic, SoundManager::soundEffect}) {
      auto& source = root.AddChild("Source").Add<AudioSource>();
      source.volume = 0.8f;
      auto& behaviour = source.Object().Add<SoundAutoBehaviour>();
      behaviour._audioType = type;
      sources.push_back(source);
    }
    for (int i = 0; i < 2; ++i) {
      auto& player = root.AddChild("Music").Add<AutoPlayFromSoundManager>();
      player._audioClip = AudioClip("World/customization_theme");
      players.push_back(player);
    }
  });
  Frames(2);
  // The source's 0.8 times the music volume of 0.5.
  EXPECT_FLOAT_EQ(sources[0]->volume, 0.4f);
  EXPECT_FLOAT_EQ(sources[1]->volume, 0) << "effects switched off";
  for (const auto& player : players) {
    // Both players share one clip, so the handle's index in the key is what tells their sounds
    // apart.
    EXPECT_TRUE(sound.IsPlaying(fmt::format("{}{}", player->_audioClip.Key(), player->TrackingHandle().index)));
  }
  // The manager is shared through Instance, so the switch must not stay off after this test.
  sound.SetSoundEffectsEnabled(true);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
