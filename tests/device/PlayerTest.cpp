/*
 * Runs the video player against a local content server and checks what it plays, shows, stores and
 * reports. SetUp starts the app's layers first, then the server, whose address the settings need,
 * and adds an Inbox to the watcher's object to collect message names. Tests open the player
 * through AndroidPlugin, drive it with taps, drags and keys, and then look at the VideoPlayer, the
 * labels or the files. The inbox lasts for a whole test, so its messages add up over several
 * launches.
 */
#include "DeviceTest.h"
#include "app/startup/BackgroundWatcher.h"
#include "device/player/PlayerScreen.h"
#include "framework/storage/BuildSettings.h"
#include "framework/ui/kit/Look.h"
#include "server/ContentServer.h"

namespace Vantor::Plugin {
namespace {

using namespace Marrek::Entities;
using ::testing::ElementsAre;
using Testing::LooksLike;

const Vec2 SCREEN_MIDDLE{640, 400};

class Inbox : public Component, public Kelvaro::INativeMessageReceiver {
 public:
  void OnNativeMessage(const std::string& method, const std::string&) override { methods.push_back(method); }

  std::vector<std::string> methods;
};

class PlayerTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    server.emplace(Server::ContentServer::Options{.root = options.contentDir / "server"});
    Marrek::BuildSettings::Set(Marrek::BuildSettings::CONTENT_SERVER, server->BaseUrl());
    Content::SetConfig({"", server->BaseUrl() + "/", "", ""});
    inbox = Kelvaro::BackgroundWatcher::Instance().Object().Add<Inbox>();
  }

  static Video Episode(int id, std::string title = "Episódio") {
    return {.id = id,
            .title = std::move(title),
            ._thumb = fmt::format("episodes/{}.jpg", id),
            .duration = "0:15",
            ._surl = fmt::format("episodes/{}/index.m3u8", id)};
  }

  // Puts the server's mp4 into the downloads under the name that the episode itself gives. As in
  // the other helpers with an ASSERT, a failure ends only the helper, and the test goes on.
  void Download(int id) {
    const auto film = Files::Read(options.contentDir / fmt::format("server/episodes/{}.mp4", id));
    ASSERT_TRUE(Files::Write(FileHelper::GetFilePathFromDownloads(Episode(id).FileName()), film.value()));
  }

  void Launch(std::vector<Video> videos, int id) {
    AndroidPlugin::LaunchPlayerFromVideo(Content(std::move(videos)), id, false);
    Frames(2);
    ASSERT_EQ(Overlay::Name(), "player");
  }

  void LaunchFilm(const std::string& stream) {
    AndroidPlugin::LaunchPlayerFromMovie(Content(std::vector<Video>{{.id = 101, .title = "Filme", ._surl = stream}}),
                                         101);
    Frames(2);
    ASSERT_EQ(Overlay::Name(), "player");
  }

  // Looks the player up anew on each call, so it needs an open one; a reference should not be kept
  // across launches.
  static VideoPlayer& Film() { return *Find("player").Get<VideoPlayer>(); }

  [[nodiscard]] bool PlaysTo(double seconds) {
    return StepUntil([&] { return Film().Time() >= seconds; });
  }

  /// The screen holds the decoder's picture, and that moves.
  void ExpectDecodedFrames() {
    ASSERT_TRUE(PlaysTo(0.5));
    const Pixels early = Film().Picture()->Read();
    ASSERT_TRUE(PlaysTo(4.5));
    const Pixels later = Film().Picture()->Read();
    EXPECT_NE(early.rgba, later.rgba);
    // By 4.5 s the controls have faded, so these points show bare picture. Screen and picture
    // count height from opposite ends: 0.05 of the screen, which is 36 of 720, matches 0.95 of the
    // picture.
    for (const float x : {0.02f, 0.98f}) {
      EXPECT_THAT(ColorAt({x * 1280, 0.05f * 720}), LooksLike(later.At(x * later.width, 0.95f * later.height)));
    }
  }

  void SeekToTheEnd() {
    ASSERT_TRUE(PlaysTo(0.1));
    const Node bar = Find("SeekBar");
    // The drag goes from the bar's middle to the right by 0.42 of its width and so ends at 0.92.
    // In a film of 15 s that is 13.8 s, past the 13.5 s asked for below, and the rest still has to
    // play out.
    Drag(LocalToScreen(bar), LocalToScreen(bar, {bar.Size().x * 0.42f, 0}));
    EXPECT_GT(Film().Time(), Film().Duration() * 0.9);
  }

  // Gives the ids in the order of the file, so that tests can tell where an entry was added. If
  // the file cannot be parsed, value() throws and the test fails.
  std::vector<int> FavoriteIds() {
    const auto videos =
        NativeFavorites::GetVideosListFromNativeFavoriteJson(FileHelper::ReadJsonFromDownloads(FAVORITES_FILE));
    std::vector<int> ids;
    for (const Video& video : videos.value()) ids.push_back(video.id);
    return ids;
  }

  std::optional<Server::ContentServer> server;
  Ref<Inbox> inbox;
};

TEST_F(PlayerTest, ShowsAStreamFromTheStartIndexUnderItsTitleAsWritten) {
  Launch({Episode(101), Episode(301, "<b>Praia</b>")}, 301);
  EXPECT_TRUE(Shows("<b>Praia</b>"));
  EXPECT_EQ(Film().source, VideoSource::Address(server->BaseUrl() + "/episodes/301/index.m3u8"));
  ExpectDecodedFrames();
  Press(Key::Back);
  EXPECT_TRUE(Closes());
  EXPECT_TRUE(inbox->methods.empty());
}

TEST_F(PlayerTest, ShowsADownloadedEpisodeOffline) {
  Download(301);
  Device::SetOnline(false);
  Launch({Episode(301)}, 301);
  ExpectDecodedFrames();
}

TEST_F(PlayerTest, StreamsWhenTheDownloadIsDamaged) {
  // The file exists under the right name but holds no film, so its presence alone must not decide
  // the source.
  FileHelper::SaveTextFile(Episode(101).FileName(), "no video");
  Launch({Episode(101)}, 101);
  EXPECT_TRUE(PlaysTo(0.5));
}

TEST_F(PlayerTest, TakesOnlyAPlainFileName) {
  Download(101);
  Launch({Episode(101)}, 101);
  const std::filesystem::path file = Film().source.location;
  ASSERT_TRUE(std::filesystem::exists(file));
  // Both names lead to a file that exists: for a.mp4 in a folder named downloads, this one is
  // "../downloads/a.mp4". Only the form of the name can therefore be the reason for streaming x
  // instead.
  const std::string roundabout = "../" + file.parent_path().filename().string() + "/" + file.filename().string();
  for (const std::string& name : {file.string(), roundabout}) {
    Press(Key::Back);
    ASSERT_TRUE(Closes());
    FileHelper::SaveTextFile(PLAYLIST_FILE, Json::Write(std::vector<PlayableVideo>{{.m3u8 = "x", .videoFile = name}}));
    AndroidPlugin::StartPlayerActivity(FileHelper::GetFilePathFromDownloads(PLAYLIST_FILE), "", {}, 0, false);
    Frames(2);
    EXPECT_EQ(Film().source, VideoSource::Address(server->BaseUrl() + "/x")) << name;
  }
}

TEST_F(PlayerTest, MovesThroughTheListAndClosesAfterTheLast) {
  Launch({Episode(101, "Um"), Episode(102, "Dois"), Episode(103, "Três")}, 102);
  Tap(Find("PreviousButton"));
  // The first tap went from 102 to 101; this one finds nothing before it and has to stay there.
  Tap(Find("PreviousButton"));
  EXPECT_TRUE(Shows("Um"));
  SeekToTheEnd();
  ASSERT_TRUE(StepUntil([] { return Shows("Dois"); }));
  Tap(Find("NextButton"));
  EXPECT_TRUE(Shows("Três"));
  SeekToTheEnd();
  EXPECT_TRUE(Closes(30));
}

TEST_F(PlayerTest, ControlsFadeWhileItPlaysAndStayWhileItIsPaused) {
  Launch({Episode(101)}, 101);
  const Vec2 closeButton = LocalToScreen(Find("CloseButton"));
  ASSERT_TRUE(PlaysTo(4.5));
  EXPECT_FALSE(Find("Controls"));
  // The button is hidden by now, so a tap on its place must only bring the controls back, not
  // close the player.
  Tap(closeButton);
  Step(0.5);
  ASSERT_TRUE(Find("Controls"));

  Tap(Find("PlayPauseButton"));
  EXPECT_TRUE(Plays(Kit::Sounds::TAP));
  const double pausedAt = Film().Time();
  Step(6);
  EXPECT_EQ(Film().Time(), pausedAt);
  Tap(Find("PlayPauseButton"));
  ASSERT_TRUE(PlaysTo(pausedAt + 0.5));
  Tap(SCREEN_MIDDLE);
  Step(0.5);
  EXPECT_FALSE(Find("Controls"));
}

TEST_F(PlayerTest, TheHeartKeepsTheFavoritesFile) {
  NativeFavorites::Save({{.id = 7, .title = "Antigo"}, {.id = 102}});
  Launch({Episode(101, "Pão & maçã"), Episode(102)}, 101);
  Tap(Find("HeartButton"));
  // 101 goes to the end, and 7 stays although it is not in the launched list.
  ASSERT_THAT(FavoriteIds(), ElementsAre(7, 102, 101));
  EXPECT_THAT(FileHelper::ReadJsonFromDownloads(FAVORITES_FILE),
              ::testing::HasSubstr(R"({"id":101,"title":"Pão & maçã","reaction":0,"thumb":"episodes/101.jpg",)"
                                   R"("m3u8":"episodes/101/index.m3u8","duration":"0:15","videoFile":""})"));
  Tap(Find("NextButton"));
  Tap(Find("HeartButton"));
  // 102 was a favorite already, so its heart takes it out.
  EXPECT_THAT(FavoriteIds(), ElementsAre(7, 101));
}

TEST_F(PlayerTest, AnUnreadableFavoritesFileIsSetAsideBeforeTheHeartWritesAnother) {
  const std::string damaged = R"([{"id":7,"title":"Anti)";
  FileHelper::SaveTextFile(FAVORITES_FILE, damaged);
  Launch({Episode(101)}, 101);
  Tap(Find("HeartButton"));
  EXPECT_THAT(FavoriteIds(), ElementsAre(101));
  EXPECT_EQ(FileHelper::ReadJsonFromDownloads(std::string(FAVORITES_FILE) + ".damaged-1"), damaged);
}

TEST_F(PlayerTest, AFailureLeavesAMessageAndCanBeTriedAgain) {
  Device::SetOnline(false);
  Launch({Episode(101)}, 101);
  // With neither a download nor a connection the episode fails, but the player stays open for
  // another try, unlike a film's.
  Step(6);
  ASSERT_TRUE(Find("FailureMessage"));
  Device::SetOnline(true);
  Tap(Find("PlayPauseButton"));
  EXPECT_TRUE(PlaysTo(0.5));
  EXPECT_FALSE(Find("FailureMessage"));
}

TEST_F(PlayerTest, AFilmStreamsAndReportsItsEndItsCloseAndItsFailure) {
  // The film has the same id as this download and must be streamed all the same.
  Download(101);
  LaunchFilm("estrela");
  EXPECT_EQ(Film().source, VideoSource::Address(server->BaseUrl() + "/api/v1/movies/playlist/?m=estrela"));
  EXPECT_FALSE(Find("HeartButton"));
  SeekToTheEnd();
  ASSERT_TRUE(Closes(30));
  EXPECT_THAT(inbox->methods, ElementsAre("ReturnToMetaverseCinema"));

  LaunchFilm("estrela");
  Tap(Find("CloseButton"));
  ASSERT_TRUE(Closes());
  EXPECT_EQ(inbox->methods.size(), 2);

  // This stream fails: the message comes first, then the player closes by itself and reports that
  // as well.
  LaunchFilm("nenhum");
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("FailureMessage")); }));
  ASSERT_TRUE(Closes(5));
  EXPECT_EQ(inbox->methods.size(), 3);
}

}  // namespace
}  // namespace Vantor::Plugin
