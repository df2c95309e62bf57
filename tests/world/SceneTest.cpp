/*
 * Tests what the world's scenes are made of, first piece by piece and then in the shipped plaza,
 * intro and splash scenes. The tests of single pieces build a few nodes, often spawn an offline
 * avatar, and call the trigger handlers directly or step the time, so each result hangs on one
 * cause. Those of shipped scenes register the three modules before they load a scene, let frames
 * run so that its components start, and then search the stage. Return positions go through the
 * store and the music volume through a shared sound manager, both of which outlive a scene.
 */
#include <set>

#include "WorldTest.h"
#include "app/Register.h"
#include "app/tables/Scenes.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/storage/Store.h"
#include "framework/Register.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "world/Register.h"
#include "world/games/WhackAMole.h"
#include "world/hud/UISceneManager.h"
#include "world/people/NPC.h"
#include "world/quests/Intro.h"
#include "world/scenes/SplashScreen.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Scenes = WorldTest;

TEST_F(Scenes, AReturnPositionIsStoredUnderThePlazaPrefixAndFallsBackAxisByAxisOrWhollyWhenDamaged) {
  PlayerSpawnPosition castle("CastleDoor");
  EXPECT_EQ(castle.Get({1, 2, 3}), Vec3(1, 2, 3));
  // Each axis goes under a key of its own, made of the prefix, the axis letter and the door's
  // name.
  castle.Set({4.5f, 0.25f, -7});
  EXPECT_FLOAT_EQ(Store::GetFloat("Plaza_Player_Spawn_Position_XCastleDoor"), 4.5f);
  EXPECT_FLOAT_EQ(Store::GetFloat("Plaza_Player_Spawn_Position_ZCastleDoor"), -7);
  // A missing axis is replaced alone: X and Z stay 4.5 and -7, and only Y takes the 9 of the
  // fallback.
  Store::Delete("Plaza_Player_Spawn_Position_YCastleDoor");
  EXPECT_EQ(PlayerSpawnPosition("CastleDoor").Get({0, 9, 0}), Vec3(4.5f, 9, -7));
  // A damaged point, which the avatar could not be sent to, is not used: the whole point falls back.
  for (const float damaged : {1e30f, -5000.0f, std::numeric_limits<float>::quiet_NaN()}) {
    // Only Z is spoilt, yet X gives up its good 4.5 as well, since half a damaged point could lie
    // anywhere.
    Store::SetFloat("Plaza_Player_Spawn_Position_ZCastleDoor", damaged);
    EXPECT_EQ(PlayerSpawnPosition("CastleDoor").Get({0, 9, 0}), Vec3(0, 9, 0)) << damaged;
  }
}

/// Counts what the area reports.
class Listener : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override { ++entered; }
  void OnPlayerExit(Player&) override { ++left; }
  int entered = 0, left = 0;
};

TEST_F(Scenes, AnAreaReportsTheOwnAvatarOnceUntilItLeavesAndLetsOthersPass) {
  Player& own = SpawnOffline();
  const Node area = root.AddChild("Area");
  auto& listener = area.Add<Listener>();
  auto& trigger = area.Add<OnPlayerTrigger>();
  Frames();
  // The avatar's character controller is itself a collider, and it is what an area gets to see of
  // the avatar.
  const Ref<Collider3D> collider = own.Object().Get<CharacterController>();
  trigger.OnTriggerEnter(*collider);
  // A second enter without an exit between them is not passed on, nor is a second exit below, so
  // listeners may count on strict pairs.
  trigger.OnTriggerEnter(*collider);
  EXPECT_EQ(listener.entered, 1);
  trigger.OnTriggerExit(collider);
  trigger.OnTriggerExit(collider);
  EXPECT_EQ(listener.left, 1);

  // Another child's avatar: a figure that this peer does not own.
  const Node stranger = Instantiate("World/Player", root);
  // Made from the same prefab but never spawned as the own avatar, so the area neither reports it
  // nor holds itself occupied.
  trigger.OnTriggerEnter(*stranger.Get<CharacterController>());
  EXPECT_EQ(listener.entered, 1);
  EXPECT_FALSE(trigger.IsPlayerOn());
}

// The session's start waits on the relay, in real time: what moves on its own sets off as the child's avatar comes, so
// that it meets the child alike however long that took.
TEST_F(Scenes, TheWalkersAndTheLiftSetOffAsTheChildsAvatarComes) {
  // A tree of its own and not under root, so the test destroys it itself at the end.
  const Node place = Node::Create("Place");
  const Node walker = place.AddChild("Walker");
  auto& walk = walker.Add<WalkNPC>();
  walk.waypoints = {place.AddChild("From").SetPosition({0, 0, 0}), place.AddChild("To").SetPosition({0, 0, 40})};
  walk.defaultSpeed = 2;
  const Node lift = place.AddChild("Lift").SetPosition({20, 0, 0});
  lift.Add<SlidePlatform>();
  // Two seconds without an avatar, in which the walker would have gone 4 units if it did not wait.
  Step(2);
  EXPECT_NEAR(walker.WorldPosition().z, 0, 1e-4f);
  EXPECT_NEAR(lift.WorldPosition().y, 0, 1e-4f);

  SpawnOffline();
  Step(1);
  // One second at speed 2, counted from the avatar's coming. Had the earlier wait counted too, it
  // would be near 6.
  EXPECT_NEAR(walker.WorldPosition().z, 2, 0.1f);
  EXPECT_NEAR(lift.WorldPosition().y, SlidePlatform::SPEED, 2);
  DestroyNow(place);
}

TEST_F(Scenes, WaterLadderAndDelayedTeleportSetTheState) {
  Player& own = SpawnOffline();
  const Ref<Collider3D> collider = own.Object().Get<CharacterController>();
  const Node water = root.AddChild("Water");
  water.Add<SwimmingTrigger>();
  // Two components work together here: the area tells the own avatar from others, and the swimming
  // trigger on the same node changes the state.
  auto& pond = water.Add<OnPlayerTrigger>();
  auto& ladder = root.AddChild("Ladder").Add<Ladder>();
  auto& rescue = root.AddChild("Rescue").Add<TeleportToPosition>();
  rescue._transform = root.AddChild("Shore").SetPosition({30, 1, 0});
  Frames();

  pond.OnTriggerEnter(*collider);
  EXPECT_EQ(own.State(), PlayerState::SWIMMING);
  // Swimming also sets how far down the camera may turn.
  EXPECT_FLOAT_EQ(own.CameraBottomClamp(), -34);
  pond.OnTriggerExit(collider);
  EXPECT_EQ(own.State(), PlayerState::MOVING);
  ladder.OnTriggerEnter(*collider);
  EXPECT_EQ(own.State(), PlayerState::CLIMBING);
  ladder.OnTriggerExit(collider);
  EXPECT_EQ(own.State(), PlayerState::MOVING);

  rescue.OnPlayerEnter(own);
  // The teleport is delayed. After 0.1 s the avatar still moves freely, after 0.3 s it is stopped,
  // and after 0.4 s it is at the shore.
  Step(0.1);
  EXPECT_EQ(own.State(), PlayerState::MOVING);
  Step(0.2);
  EXPECT_EQ(own.State(), PlayerState::STOP);
  Step(0.1);
  // Set down there, and falling in place: nothing is under it here.
  EXPECT_NEAR(own.Object().WorldPosition().x, 30, 0.01f);
  EXPECT_NEAR(own.Object().WorldPosition().z, 0, 0.01f);
}

TEST_F(Scenes, ATeleportKeepsTheHeadingUnlessGivenATurnAndOnlyTheLastCounts) {
  Player& own = SpawnOffline();
  own.Object().SetRotation({0, 40, 0});
  // A quaternion of four zeros is no rotation at all and stands for "no turn given", so the
  // heading of 40 degrees is kept. The identity would be a turn, to 0.
  own.Teleport({5, 1, 5}, Quat(0, 0, 0, 0));
  Step(0.1);
  EXPECT_NEAR(own.Object().Rotation().y, 40, 0.5f);
  own.Teleport({8, 1, 8}, Quat(glm::radians(Vec3(0, 90, 0))));
  // Both come before the next step, and the second replaces the first: the avatar ends at -8 and
  // does not pass through 8.
  own.Teleport({-8, 1, -8}, Quat(glm::radians(Vec3(0, 90, 0))));
  Step(0.1);
  EXPECT_NEAR(own.Object().WorldPosition().x, -8, 0.5f);
  EXPECT_NEAR(own.Object().Rotation().y, 90, 0.5f);
}

TEST_F(Scenes, ThePlazaLawnDipsUnderThePondAndStaysFlatAroundIt) {
  Marrek::Register();
  Kelvaro::Register();
  Metaverse::Register();
  Stage::Load(Kelvaro::Scenes::METAVERSE_PLAZA);
  Frames(2);
  const auto groundAt = [](float x, float z) {
    // Straight down from above everything of interest. Triggers are left out, or the ray could
    // stop at the water and not at the ground.
    const auto hit = Physics3D::Raycast({x, 20, z}, {0, -1, 0}, 60, {.triggers = false});
    // No ground gives -100, which passes the upper bound under the pond but fails the lower one,
    // so a hole in the lawn is noticed too.
    return hit ? hit->point.y : -100.0f;
  };
  EXPECT_LT(groundAt(34, -22), -1.5f) << "under the water, the child is in it";
  EXPECT_GT(groundAt(34, -22), -2.5f) << "and stands on the pond's floor";
  EXPECT_NEAR(groundAt(34, -5), -0.2f, 0.1f) << "the lawn beyond the rim";
}

TEST_F(Scenes, ThePlazaHasADoorToEveryPlaceOfTheWorld) {
  Marrek::Register();
  Kelvaro::Register();
  Metaverse::Register();
  Stage::Load(Kelvaro::Scenes::METAVERSE_PLAZA);
  Frames(2);
  std::set<std::string> doors;
  for (const Ref<LoadScene>& door : Stage::FindAll<LoadScene>()) {
    EXPECT_TRUE(Stage::IsRegistered(door->_scene)) << door->_scene;
    EXPECT_TRUE(door->_setSpawnPosition) << "coming back, the child stands before the door of " << door->_scene;
    doors.insert(door->_scene);
  }
  namespace S = Kelvaro::Scenes;
  // Compared as whole sets, so a place without a door fails and so does a door to an unexpected
  // place. Two doors to one place count once.
  EXPECT_EQ(doors, (std::set<std::string>{S::METAVERSE_CASTLE, S::METAVERSE_BARBER, S::METAVERSE_CLOTHING_STORE,
                                          S::METAVERSE_CINEMA, S::METAVERSE_GAMEROOM, WhackAMoleManager::SCENE}));
}

TEST_F(Scenes, TheIntroOffersItsExitUntilTheGateGivesThePhone) {
  Marrek::Register();
  Kelvaro::Register();
  Metaverse::Register();
  Stage::Load(Kelvaro::Scenes::METAVERSE_INTRO);
  // The avatar and the interface come some time after the load, so the test waits for both before
  // it touches either.
  const auto spawned = [] { return Player::Local && UISceneManager::Instance; };
  ASSERT_TRUE(StepUntil(spawned, 30));
  Frames(2);
  const Ref<IntroSceneManager> intro = Stage::FindFirst<IntroSceneManager>();
  ASSERT_TRUE(intro && intro->_exitButton);
  const Node phone = UISceneManager::Instance->_smartphoneIcon;
  ASSERT_TRUE(phone);
  EXPECT_FALSE(phone.IsActive()) << "no phone before the gate";
  EXPECT_TRUE(intro->_exitButton.IsActive());

  // The exit and the phone take turns: the same call that shows the one hides the other.
  intro->ShowSmartphoneUI();
  EXPECT_TRUE(phone.IsActive());
  EXPECT_FALSE(intro->_exitButton.IsActive());
}

TEST_F(Scenes, TheWorldsQuieterMusicStaysInTheWorld) {
  Marrek::Register();
  Kelvaro::Register();
  Metaverse::Register();
  Marrek::Sound::SoundManager& sound = Marrek::Sound::SoundManager::Instance();
  // Unlike both the splash screen's own volume and the 1 set at the end, so that a restored value
  // can be told from a default.
  sound.musicVolume = 0.8f;
  // The second visit shows that the first left nothing behind: if the quiet volume had been
  // remembered as the app's own, it would come back here.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Stage::Load(Kelvaro::Scenes::METAVERSE_SPLASH);
    Frames(2);
    EXPECT_FLOAT_EQ(sound.musicVolume, SplashScreen::MUSIC_VOLUME);
    // Going back asks first. The single alert has to be answered, and here its negative button is
    // the one that leaves the world.
    Stage::FindFirst<SplashScreen>()->BackCallback();
    Frames();
    const auto alerts = Stage::FindAll<Marrek::BaseUI::AlertDialog>();
    ASSERT_EQ(alerts.size(), 1u);
    alerts.front()->OnNegativeClick();
    Frames();
    EXPECT_FLOAT_EQ(sound.musicVolume, 0.8f) << "the volume that the app had before the world";
  }
  // The sound manager is shared by the whole process, so the volume is set back for the tests that
  // follow.
  sound.musicVolume = 1;
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
