#include <dlfcn.h>

#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Codec.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using AudioTest = EngineTest;

std::filesystem::path FilmFolder() { return Runtime::ProgramDir() / "test-content/server/motion"; }

TEST_F(AudioTest, SoundsEndOnTheFrameClockAndHoldBehindAnOverlay) {
  auto& source = Node::Create("Sound").Add<AudioSource>();
  source.clip = AudioClip("Motion/hum");
  source.loop = true;
  source.pitch = 2;
  source.Play();
  source.PlayOneShot(AudioClip("Motion/beep"));
  Step(0.2);
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("hum", "beep"));
  Step(3.8);
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("hum"));
  Overlay::Open("advert", [](Node) {});
  Step(1);
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre());
  EXPECT_NEAR(source.Time(), 8 - source.clip.Length(), 0.01);

  EXPECT_FALSE(AudioClip("Motion/missing"));
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

bool AreDecodersLoaded() {
  void* library = dlopen("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library;
}

/// Records what reaches the sound card: a kept clip, a streamed one, or a film's. The program does not link the
/// decoders: the first sound or film opens them.
class RecordingTest : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The sound library reads its settings once in a process, so every test records into the same file.
  RecordingTest() {
    static const TempDir folder;
    recording = folder.Path() / "sound.wav";
    std::filesystem::remove(recording);
    std::ofstream(folder.Path() / "sound.conf") << "[general]\nsample-type=int16\n[wave]\nfile=" << recording.string();
    setenv("ALSOFT_CONF", (folder.Path() / "sound.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }

  bool IsLoud() const {
    constexpr int HEADER_BYTES = 128, LOUD = 1000, ENOUGH = 10000;
    std::ifstream file(recording, std::ios::binary);
    file.ignore(HEADER_BYTES);
    int count = 0;
    for (int16_t sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) count += std::abs(sample) > LOUD;
    return count > ENOUGH;
  }

  std::filesystem::path recording;
  // The decoders stay open for the process once a sound or film has opened them.
  bool decodersOpenBefore = AreDecodersLoaded();
};

TEST_P(RecordingTest, IsNotSilent) {
  if (!decodersOpenBefore) {
    EXPECT_FALSE(AreDecodersLoaded());
  }
  const Node node = Node::Create("Sound");
  if (GetParam() == "film") {
    node.Add<VideoPlayer>().source = VideoSource::File(FilmFolder() / "film.mp4");
    node.Get<VideoPlayer>()->Play();
  } else {
    node.Add<AudioSource>().PlayOneShot(AudioClip("Motion/" + GetParam()));
  }
  EXPECT_TRUE(StepUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));  // The card runs in real time.
        return IsLoud();
      },
      8));
  EXPECT_TRUE(AreDecodersLoaded());
}

INSTANTIATE_TEST_SUITE_P(Sound, RecordingTest, ::testing::Values("beep", "hum", "film"));

class VideoTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.ServeFolder(FilmFolder());
    player = Node::Create("Video").Add<VideoPlayer>();
    player->onEnd.Connect(player, [this] { ++ends; });
    player->onError.Connect(player, [this](const std::string& reason) { error = reason; });
  }

  void Play(const VideoSource& source) {
    error.clear();
    ends = 0;
    player->source = source;
    player->Play();
  }

  /// The film is red for five seconds, and blue for five.
  char Shown() {
    EXPECT_TRUE(StepUntil([&] { return !player->IsBuffering(); }));
    const Color color = player->Picture()->Read().At(40, 30);
    return color.r > 0.8f ? 'R' : color.b > 0.8f ? 'B' : '?';
  }

  LoopbackServer server;
  Ref<VideoPlayer> player;
  int ends = 0;
  std::string error;
};

TEST_F(VideoTest, PlaysSeeksAndLoopsFilesAddressesAndPlaylists) {
  for (const VideoSource& source :
       {VideoSource::File(FilmFolder() / "film.mp4"), VideoSource::Address(server.Url("/film.mp4")),
        VideoSource::Address(server.Url("/film/index.m3u8"))}) {
    SCOPED_TRACE(source.location);
    player->loop = true;
    player->speed = 2;
    Play(source);
    EXPECT_EQ(Shown(), 'R');
    EXPECT_NEAR(player->Duration(), 10, 0.2);
    player->Seek(5.2);
    EXPECT_EQ(Shown(), 'B');
    player->Seek(4.8);
    EXPECT_EQ(Shown(), 'R');
    ASSERT_TRUE(StepUntil([&] { return ends == 1; })) << error;
    player->Pause();
    EXPECT_EQ(Shown(), 'R');
    player->loop = false;
    player->Play();
    Step(4.5);
    EXPECT_EQ(ends, 1);
    player->Seek(99);
    ASSERT_TRUE(StepUntil([&] { return ends == 2; })) << error;
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Shown(), 'B');
  }
}

TEST_F(VideoTest, FailsRatherThanLeaveHttpOrSkipASegment) {
  const std::string local = "file:" + (FilmFolder() / "film.mp4").string();
  server.Route("/moved", {.status = 302, .location = local});
  server.Route("/local.m3u8",
               {.body = "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + local + "\n#EXT-X-ENDLIST\n"});
  std::vector<std::filesystem::path> segments;
  for (const auto& file : std::filesystem::directory_iterator(FilmFolder() / "film")) {
    if (file.path().extension() == ".ts") segments.push_back(file.path().filename());
  }
  std::ranges::sort(segments);
  server.Route("/film/" + segments.at(1).string(), {.status = 404});
  for (const std::string& url :
       {local, server.Url("/moved"), server.Url("/local.m3u8"), server.Url("/film/index.m3u8")}) {
    Play(VideoSource::Address(url));
    EXPECT_TRUE(StepUntil([&] { return !error.empty(); })) << url;
    EXPECT_EQ(ends, 0);
  }
}

TEST_F(VideoTest, FailsOnAStallAndOffline) {
  server.Route("/hangs", {.stall = true});
  Play(VideoSource::Address(server.Url("/hangs")));
  for (int i = 0; i < 79; ++i) runtime->Step(0.25);
  EXPECT_TRUE(Runtime::IsWaitingForOutside());
  runtime->Step(0.3);
  EXPECT_THAT(error, ::testing::HasSubstr("stalled"));
  EXPECT_FALSE(Runtime::IsWaitingForOutside());

  Device::SetOnline(false);
  Play(VideoSource::Address(server.Url("/film.mp4")));
  Frames();
  EXPECT_THAT(error, ::testing::HasSubstr("offline"));
  EXPECT_EQ(server.Count("/film.mp4"), 0);
}

}  // namespace
}  // namespace Testing
