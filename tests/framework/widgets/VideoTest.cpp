/*
 * Runs the video component on a real two-second clip, with a player and an image on the same
 * object. Both tests steer through the component and read the effect from the player's time and
 * volume and from the image, since those are what a viewer would notice.
 */
#include "WidgetTest.h"
#include "framework/ui/video/MarrekVideoPlayer.h"

namespace Vantor {
namespace {

using Marrek::VideoPlayer::Scripts::MarrekVideoPlayer;

/// Plays a clip of two seconds.
class VideoComponentTest : public WidgetTest {
 protected:
  VideoComponentTest() { options.contentDir = Runtime::ProgramDir() / "test-content"; }

  void SetUp() override {
    WidgetTest::SetUp();
    video = Make<MarrekVideoPlayer>([&](MarrekVideoPlayer& made) {
      // The image and the player are added before the component wakes, because it plays at once
      // and needs both.
      image = made.Object().Add<RawImage>();
      player = made.Object().Add<VideoPlayer>();
      made.SetVideoClip("Widgets/Clip");
      made.playOnAwake = true;
    });
  }

  Ref<MarrekVideoPlayer> video;
  Ref<VideoPlayer> player;
  Ref<RawImage> image;
  int calls = 0;
};

TEST_F(VideoComponentTest, SeeksByFractionAndReportsEveryLoop) {
  video->SetLoop(true);
  video->onPlaybackComplete.Connect(Counting(calls));
  // Asked for before the first picture is there, so the request has to be kept: half of two
  // seconds is 1.
  video->SeekTo(0.5f);
  ASSERT_TRUE(StepUntil([&] { return image->texture != nullptr; }));
  EXPECT_NEAR(player->Time(), 1, 0.1);
  EXPECT_TRUE(StepUntil([&] { return calls == 2; }));
}

TEST_F(VideoComponentTest, FadesPictureAndSoundOutThenStopsOrGoes) {
  player->volume = 0.8f;
  video->fadeAnimTime = 1;
  video->onFadeOut.Connect(Counting(calls));
  video->FadeOutAndStop();
  Step(0.5);
  // The fade starts from the player's own volume, so half-way it is 0.8 / 2 = 0.4.
  EXPECT_NEAR(player->volume, 0.4f, 0.03f);
  EXPECT_NEAR(image->color.a, 0.5f, 0.03f);
  Step(0.6);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(calls, 1);

  video->FadeInAndPlay();
  Step(0.6);
  EXPECT_TRUE(player->IsPlaying());
  // Full after 0.6 seconds, although fadeAnimTime is 1: fading in does not take that whole time.
  EXPECT_EQ(image->color.a, 1);
  video->FadeOutAndDestroy();
  Step(1.1);
  EXPECT_FALSE(video);
  // The event is raised for this fade too, although the component destroys itself at its end.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Vantor
