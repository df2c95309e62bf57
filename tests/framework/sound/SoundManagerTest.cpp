/*
 * Plays clips through the one SoundManager and steps time to see which keys still play, which ends
 * are reported and how loud each source is. A sound is addressed by its key, and the manager keeps
 * the sources on its own object, where the tests count and read them. The user is erased in SetUp
 * so that settings from another test do not leak in.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Store.h"
#include "framework/sound/SoundBite.h"
#include "framework/storage/User.h"
#include "support/EngineTest.h"

namespace Vantor::Marrek::Sound {
namespace {

using Entities::Settings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SoundManagerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Entities::User::Erase();
    twoSeconds = AudioClip("Services/long");
    halfSecond = AudioClip("Services/short");
  }

  static SoundManager& Manager() { return SoundManager::Instance(); }
  static std::vector<Ref<AudioSource>> Sources() { return Manager().Object().GetAll<AudioSource>(); }
  static std::vector<float> Volumes() {
    std::vector<float> volumes;
    for (const auto& source : Sources()) volumes.push_back(source->volume);
    return volumes;
  }
  /// Plays a sound whose end is noted as `number`.
  void Play(const std::string& key, int number, AudioType type = AudioType::soundEffect, float pitch = 1) {
    Manager().PlaySound(key, twoSeconds, type, false, {owner, [this, number] { ended.push_back(number); }}, 1, pitch);
  }

  AudioClip twoSeconds, halfSecond;
  Tracked owner;
  std::vector<int> ended;
};

TEST_F(SoundManagerTest, OnlyTheLatestRequestOnAKeyReportsItsEndAndPitchDoesNotHurryIt) {
  // The second request takes over the source after 1 second. At pitch 2 the clip is over 1 second
  // later, but its end is reported only after the full two seconds, at 3. So nothing has ended at
  // 2.5, and at 3.5 only request 2 has.
  Play("voice", 1);
  Step(1);
  Play("voice", 2, AudioType::soundEffect, 2);
  EXPECT_EQ(Sources().size(), 1);
  Step(1.5);
  EXPECT_FALSE(Manager().IsPlaying("voice"));
  EXPECT_THAT(ended, IsEmpty());
  Step(1);
  EXPECT_THAT(ended, ElementsAre(2));
}

TEST_F(SoundManagerTest, StoppedAndRefusedSoundsNeverReport) {
  Play("killed", 1);
  Manager().KillAllSounds();
  Play("stopped", 2);
  Manager().StopSound("stopped");
  Manager().SetNarrationEnabled(false);
  Play("refused", 3, AudioType::narration);
  // Longer than the two-second clip, so a report that was going to come would have come by now.
  Step(3);
  EXPECT_THAT(ended, IsEmpty());
  EXPECT_THAT(Sources(), IsEmpty());
  EXPECT_EQ(Store::GetInt("SoundManager.isNarrationEnabled", 1), 0);
}

TEST_F(SoundManagerTest, TheCleanUpFreesFinishedKeysAndSparesPausedMusic) {
  Manager().PlayMusic("music", twoSeconds);
  auto& bite = Node::Create("Bite").Add<SoundBite>();
  bite.clip = halfSecond;
  // The bite plays under its clip's name, which is why the key to ask for is "short".
  bite.PlaySound();
  Manager().PauseAllBackgroundMusic();
  EXPECT_TRUE(Manager().IsPlaying("short"));
  Step(1);
  // The effect has ended, but its key is not freed yet, so this request does not play. After the
  // clean-up the same request does.
  Manager().PlayMusic("short", twoSeconds);
  EXPECT_FALSE(Manager().IsPlaying("short"));

  Step(20);
  EXPECT_EQ(Sources().size(), 1);
  Manager().PlayMusic("short", twoSeconds);
  EXPECT_TRUE(Manager().IsPlaying("short"));
  EXPECT_FALSE(Manager().IsPlaying("music"));
  Manager().ResumeAllBackgroundMusic();
  EXPECT_TRUE(Manager().IsPlaying("music"));
}

TEST_F(SoundManagerTest, ALoopingRequestResumesPausedMusicOnlyWhileMusicIsOn) {
  Manager().PlayMusic("music", twoSeconds);
  Step(1);
  Manager().PauseAllBackgroundMusic();
  for (const bool on : {false, true}) {
    Settings::Instance().SetMusicEnable(on);
    Manager().PlayMusic("music", halfSecond);
    EXPECT_EQ(Manager().IsPlaying("music"), on);
  }
  // The resumed source keeps its own clip and its place at 1 second, and the shorter clip passed
  // with the request is not used.
  EXPECT_EQ(Sources()[0]->clip, twoSeconds);
  EXPECT_NEAR(Sources()[0]->Time(), 1, 0.1);
}

TEST_F(SoundManagerTest, StopBgmGoesByTheClipsName) {
  // This key equals its clip's name, so StopBGM ends it. The other key differs from its clip's
  // name, "short", and plays on.
  Manager().PlayMusic("long", twoSeconds);
  Manager().PlayMusic("HomeBackgrooud", halfSecond);
  Manager().StopBGM();
  EXPECT_FALSE(Manager().IsPlaying("long"));
  EXPECT_TRUE(Manager().IsPlaying("HomeBackgrooud"));
}

TEST_F(SoundManagerTest, SettingsScaleTheirChannelAtOnceAndSurviveARestart) {
  Manager().musicVolume = 0.5f;
  Manager().PlayMusic("music", twoSeconds);
  Play("effect", 1);
  Play("voice", 2, AudioType::narration);
  Settings::Instance().SetMusicVolume(0.5f);
  Settings::Instance().SetSoundEffectsEnable(false);
  Settings::Instance().SetNarrationVolume(0.75f);
  // The music is at 0.25 because the manager's 0.5 is multiplied by the setting's 0.5. EditVolume
  // then halves it again to 0.125 and leaves the other sources alone.
  EXPECT_THAT(Volumes(), ElementsAre(0.25f, 0, 0.75f));
  Manager().EditVolume("music", 0.5f);
  EXPECT_THAT(Volumes(), ElementsAre(0.125f, 0, 0.75f));
  Step(2.5);
  // The muted effect reports its end as well: silence does not stop a sound.
  EXPECT_THAT(ended, ElementsAre(1, 2));

  Manager().KillAllSounds();
  Frames();
  // Reopening the store on the same folder and erasing the user makes the settings come back from
  // what was written.
  Store::Close();
  Store::Open(dataDir.Path());
  Entities::User::Erase();
  Play("effect", 3);
  Play("voice", 4, AudioType::narration);
  EXPECT_THAT(Volumes(), ElementsAre(0, 0.75f));
}

}  // namespace
}  // namespace Vantor::Marrek::Sound
