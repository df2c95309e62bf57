/*
 * Checks what passes between the app and the device: launches of the film player, rewarded adverts
 * and push messages. A scripted plugin can take the device's place, and the fixture records each
 * device call, so a test can see both what was asked and what the app made of the answer. Outcomes
 * often arrive in a later frame or only after an overlay has closed, which is why so many checks
 * wait behind Frames. Tests that install no plugin cover the paths on which nothing starts.
 */
#include "AppTest.h"
#include "app/bridges/AdmobController.h"
#include "app/bridges/AndroidPlugin.h"
#include "app/bridges/CloudMessaging.h"
#include "app/startup/BackgroundWatcher.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/storage/Files.h"
#include "framework/content/PlayerFiles.h"

namespace Vantor::Kelvaro {
namespace {

using namespace testing;
using namespace Marrek::Entities;

/// A device on which everything starts, and stays in front until the test closes it.
struct ScriptedPlugin : NativePlugin {
  // Keeps the request, because the tests open the files whose paths it carries.
  bool StartPlayer(const PlayerLaunch& asked) override {
    launch = asked;
    return true;
  }
  // An overlay plays the advert: the app stays behind it until the test calls Overlay::Close,
  // which counts as the return to the app.
  bool ShowRewarded(const std::string&, const std::string&) override {
    return Overlay::Open("advert", [](Node) {});
  }
  // The two answers are independent, so a test can also set both or neither.
  bool HasAdReward() override { return earned; }
  bool HasRewardDismissed() override { return dismissed; }

  std::optional<PlayerLaunch> launch;
  bool earned = false, dismissed = false;
};

struct FocusCounter : Component {
  // Only a gain of focus counts: true adds 1 and false adds 0.
  void OnAppFocus(bool focused) override { returns += focused; }
  int returns = 0;
};

class BridgesTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Only the last arguments of each method are kept; a second call of the same method overwrites
    // the first.
    Device::onCall.Connect(Owner::Forever(),
                           [this](const std::string& method, const std::string& args) { calls[method] = args; });
  }

  static ScriptedPlugin& InstallPlugin() {
    NativePlugin::Install(std::make_unique<ScriptedPlugin>());
    // The downcast holds because Current() is the plugin installed one line above.
    return static_cast<ScriptedPlugin&>(NativePlugin::Current());
  }

  // Video 13 is third in the whole list but alone in playlist 5, so the start index tells the two
  // kinds of launch apart: 2 against 0.
  static Content Catalogue() {
    const std::vector<Video> videos{{.id = 11}, {.id = 12}, {.id = 13}};
    Content content(videos, ApiConfig("http://host/d/", "http://host/s/", "http://host/t/", ""));
    content.playlists.push_back({.id = 5, .videos = {videos[2]}});
    return content;
  }

  Engine::Action Note(const char* what) {
    return {Owner::Forever(), [this, what] { outcomes.emplace_back(what); }};
  }

  std::map<std::string, std::string> calls;
  std::vector<std::string> outcomes;
};

TEST_F(BridgesTest, ALaunchWritesThePlayersFilesAndStartsAtTheVideo) {
  ScriptedPlugin& plugin = InstallPlugin();
  // Reads the file anew at each call, so it shows the playlist of the latest launch.
  const auto playlist = [&] {
    return *Json::Read<std::vector<PlayableVideo>>(*Files::Read(plugin.launch->playlistPath));
  };

  AndroidPlugin::LaunchPlayerFromVideo(Catalogue(), 13, true);
  ASSERT_TRUE(plugin.launch);
  EXPECT_EQ(plugin.launch->startIndex, 2);
  EXPECT_THAT(playlist(), SizeIs(3));
  EXPECT_EQ(Files::Read(plugin.launch->favoritesPath), "[]");
  EXPECT_THAT(*Files::Read(plugin.launch->configPath), HasSubstr(R"("baseStreamingUrl":"http://host/s/")"));
  using std::filesystem::perms;
  // Compared for equality, so a permission for the group or for others fails the test as well.
  EXPECT_EQ(std::filesystem::status(plugin.launch->configPath).permissions(), perms::owner_read | perms::owner_write);
  EXPECT_THAT(calls["startPlayer"],
              MatchesRegex(R"(.*/Playlist.json",".*/Favorites.json",null,".*/Config.json",2,true,.*)"));

  AndroidPlugin::LaunchPlayerFromPlaylist(Catalogue(), 5, false);
  EXPECT_EQ(plugin.launch->startIndex, 0);
  EXPECT_THAT(playlist(), ElementsAre(Field(&PlayableVideo::id, 13)));
}

TEST_F(BridgesTest, WhenNoPlayerStartsTheCallerGetsControlBack) {
  const FocusCounter& focus = Node::Create("Caller").Add<FocusCounter>();
  // Id 99 is in neither the videos nor the playlists, so these two launches must not reach the
  // device at all. Video 11 exists, but no plugin is installed to play it. Each of the three
  // failures has to give focus back once, hence 3 returns.
  AndroidPlugin::LaunchPlayerFromVideo(Catalogue(), 99, false);
  Frames(3);
  AndroidPlugin::LaunchPlayerFromPlaylist(Catalogue(), 99, false);
  Frames(3);
  EXPECT_FALSE(calls.contains("startPlayer"));
  AndroidPlugin::LaunchPlayerFromVideo(Catalogue(), 11, false);
  Frames(3);
  EXPECT_EQ(focus.returns, 3);

  RegisterBareScene("Metaverse_Plaza");
  BackgroundWatcher& watcher = BackgroundWatcher::Instance();
  // With both flags set, a failed launch must still take the child back to the plaza and clear the
  // flags, or a later return to the app would act on them again.
  watcher.ShouldReturnToMetaverse = watcher.ShouldReturnToMetaversePlaza = true;
  AndroidPlugin::LaunchPlayerFromMovie(Catalogue(), 11);
  EXPECT_TRUE(StepUntil([] { return bool(Stage::Find("Metaverse_Plaza")); }));
  EXPECT_FALSE(watcher.ShouldReturnToMetaverse || watcher.ShouldReturnToMetaversePlaza);
}

TEST_F(BridgesTest, ReadinessFollowsTheLastWellFormedMessage) {
  AdmobController& adverts = AdmobController::Instance();
  // The rows build on each other. "box:1" makes the unit ready, and the three malformed messages
  // after it must leave it so; they prove this only because the state was already true. "box:0"
  // then ends it.
  for (const auto& [text, ready] : std::vector<std::pair<std::string, bool>>{
           {"other:1", false}, {"box:1", true}, {"box", true}, {"box:", true}, {"box:0x", true}, {"box:0", false}}) {
    NativePlugin::SendMessage("AdMobListener", "AdUnitStatusChanged", text);
    Frames();
    EXPECT_EQ(adverts.IsAdUnitReady("box"), ready) << text;
  }
  // The unit is not ready after the last row, so the dismissal comes within the call, with no
  // frame between, and the device is not asked.
  adverts.ShowRewarded("box", Note("reward"), Note("dismiss"));
  EXPECT_THAT(outcomes, ElementsAre("dismiss"));
  EXPECT_FALSE(calls.contains("showRewarded"));
}

TEST_F(BridgesTest, AnAdvertsOutcomeComesOnceWhenTheAppResumes) {
  ScriptedPlugin& plugin = InstallPlugin();
  // Said once for all four cases: showing an advert does not use up the readiness.
  AdmobController::Instance().AdUnitStatusChanged("box:1");
  const std::tuple<bool, bool, std::vector<std::string>> cases[] = {
      {true, false, {"reward"}}, {false, true, {"dismiss"}}, {true, true, {}}, {false, false, {}}};
  for (const auto& [earned, dismissed, expected] : cases) {
    outcomes.clear();
    plugin.earned = earned;
    plugin.dismissed = dismissed;
    AdmobController::Instance().ShowRewarded("box", Note("reward"), Note("dismiss"));
    Frames(2);
    // Nothing may be reported while the advert is still in front.
    EXPECT_THAT(outcomes, IsEmpty());
    Overlay::Close();
    Frames(2);

    // A second trip away from the app must not report the same advert again, so the expected list
    // still holds one entry at most.
    Overlay::Open("share", [](Node) {});
    Overlay::Close();
    Frames(3);
    EXPECT_EQ(outcomes, expected);
  }
}

TEST_F(BridgesTest, AnAdvertThatDoesNotStartIsDismissed) {
  // With no plugin installed the request is made but no advert opens; the caller still needs an
  // answer to go on.
  AdmobController::Instance().DisplaySlimeRewarded(Note("reward"), Note("dismiss"));
  Frames(3);
  EXPECT_THAT(outcomes, ElementsAre("dismiss"));
  EXPECT_THAT(calls["showRewarded"], EndsWith(R"(,"slime1"])"));
}

TEST_F(BridgesTest, ThePushTokenStaysOutOfTheLog) {
  CloudMessaging::Instance().Init();
  // Capturing starts after Init, so the text checked is what the token's arrival logs.
  internal::CaptureStderr();
  NativePlugin::onPushToken.Emit("s3cret");
  EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("token"), Not(HasSubstr("s3cret"))));

  // The answer comes a frame later: the flag is still unset straight after the request and stored
  // after Frames.
  CloudMessaging::Instance().RequestPermission([] { CloudMessaging::SetPermissionRequested(true); });
  EXPECT_FALSE(CloudMessaging::HasRequestedPermission());
  Frames();
  EXPECT_EQ(Store::GetInt("NotificationPermissionReqest"), 1);
}

}  // namespace
}  // namespace Vantor::Kelvaro
