// The cinema and the game room, where a screen or a download covers the world: the display comes back whatever fails,
// a totem's return to the plaza does not outlive an offline tap, busy machines ignore taps, and random posters keep to
// their parity.
#include "app/Register.h"
#include "app/startup/BackgroundWatcher.h"
#include "app/tables/Scenes.h"
#include "engine/runtime/Device.h"
#include "framework/Register.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "support/EngineTest.h"
#include "world/Register.h"
#include "world/hud/UISceneManager.h"
#include "world/places/GameRoom.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::BaseUI::AlertDialog;

// Loads the real display scene and hangs the cinema or the machines under a bare `place` node.
// `locks` keeps each avatar lock (true) and release (false) in the order the display asked for
// them.
class Places : public ::Testing::EngineTest {
 protected:
  // Set in the constructor because the base SetUp, which starts the engine, runs after it.
  Places() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    // Hooked up before the display loads. The hook is static and captures this fixture, so
    // TearDown must empty it, or a later call would reach a destroyed object.
    UISceneManager::lockAvatar = [this](bool locked) { locks.push_back(locked); };
    Stage::Load(Scenes::METAVERSE_UI);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(UISceneManager::Instance); }));
    Frames();
    place = Node::Create("Place");
  }
  void TearDown() override {
    // The online state is global; tests here switch it off and would otherwise leave the next one
    // offline.
    Device::SetOnline(true);
    UISceneManager::lockAvatar = {};
    EngineTest::TearDown();
  }
  static bool HudShown() { return UISceneManager::Instance->_canvasList.at(0).IsActive(); }
  static size_t Alerts() { return Stage::FindAll<AlertDialog>().size(); }
  static void CloseAlerts() {
    for (const Ref<AlertDialog>& alert : Stage::FindAll<AlertDialog>()) DestroyNow(alert->Object());
  }

  Node place;
  std::vector<bool> locks;
};

TEST_F(Places, AMissingDetailsDialogGivesTheDisplayBackAndASecondTapWaits) {
  auto& cinema = place.Add<MVCinemaSceneManager>();
  cinema._detailsReference = "Movies/NoSuchDialog";
  Frames();
  MoviesInappsAsset film;
  film.title = "Estrela";
  cinema.OpenMovieDetails(film);
  EXPECT_FALSE(HudShown());
  cinema.OpenMovieDetails(film);
  // No frame has run between the two taps, so the first request is still open. A second tap that
  // got through would have added another entry to `locks`.
  EXPECT_EQ(locks, (std::vector<bool>{true})) << "a second tap during the request does nothing";
  EXPECT_TRUE(StepUntil([] { return HudShown(); }, 5));
  EXPECT_EQ(locks.back(), false);
  EXPECT_FALSE(cinema.IsBusy());
  Log::TakeErrors();
}

// The return wish lives in a shared watcher, not in the totem, so a refused tap has to leave it
// unset. The display stays up behind the alert.
TEST_F(Places, AnOfflineTotemStaysAndForgetsItsReturnToThePlaza) {
  auto& cinema = place.Add<MVCinemaSceneManager>();
  Frames();
  auto& totem = place.AddChild("Totem").Add<MovieTotem>();
  totem._shouldReturnToMetaversePlaza = true;
  Device::SetOnline(false);
  totem.OnClick();
  Frames(2);
  EXPECT_EQ(Alerts(), 1u);
  EXPECT_FALSE(BackgroundWatcher::Instance().ShouldReturnToMetaversePlaza)
      << "the next poster's film would end in the plaza";
  EXPECT_TRUE(HudShown());
  EXPECT_FALSE(cinema.IsBusy());
}

TEST_F(Places, ARandomPosterKeepsToItsParity) {
  CinemaRandomPosterComponent poster;
  struct Case {
    bool flag;
    int count;
    std::set<int> allowed;
  };
  // Indexes count from 0, and a true flag gives the odd ones: of five posters 1 and 3, that is the
  // second and the fourth. With one poster there is no odd index, and with none there is no index
  // at all, so both draws give -1.
  for (const Case& each : {Case{true, 5, {1, 3}}, Case{false, 5, {0, 2, 4}}, Case{true, 1, {-1}}, Case{false, 1, {0}},
                           Case{false, 0, {-1}}}) {
    poster.UseEvenIndexNumbers = each.flag;
    std::set<int> seen;
    // With even odds, 60 draws miss one of three indexes less than once in a billion runs, so the
    // whole set can be compared.
    for (int draw = 0; draw < 60; ++draw) seen.insert(poster.Draw(each.count));
    EXPECT_EQ(seen, each.allowed) << each.flag << " " << each.count;
  }
}

TEST_F(Places, AMachineIgnoresTapsWhileOneIsBusyAndAFailedDownloadGivesTheDisplayBack) {
  Arcade* machines[2];
  for (Arcade*& machine : machines) {
    // The loop variable is a reference to the array's pointer, so this fills `machines` itself.
    machine = &place.AddChild("Arcade").Add<Arcade>();
    machine->_label = "candy";
    machine->_assetSceneReference = Marrek::Navigation::SceneReference(Scenes::CANDY_KINGDOM);
  }
  Frames();
  Device::SetOnline(false);
  machines[0]->OnClick();
  // The busy state is shared by all machines: the first tap blocks the other machine as well as a
  // repeat on the same one.
  machines[1]->OnClick();
  machines[0]->OnClick();
  ASSERT_TRUE(StepUntil([] { return Alerts() > 0; }, 10));
  // Gives a second alert time to appear before they are counted.
  Frames(5);
  EXPECT_EQ(Alerts(), 1u) << "one download, one alert";
  EXPECT_TRUE(HudShown());
  EXPECT_FALSE(UISceneManager::Instance->SharedCanvas.Find(Arcade::ADDRESSABLE_DOWNLOAD_VIEW).IsActiveSelf());
  EXPECT_FALSE(Arcade::IsBusy());

  // A later tap tries again.
  CloseAlerts();
  // The old alert is closed first, so the one awaited here must be new. Tapping the other machine
  // shows that the shared busy state was released.
  machines[1]->OnClick();
  EXPECT_TRUE(StepUntil([] { return Alerts() > 0; }, 10));
  Log::TakeErrors();
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
