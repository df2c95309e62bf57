/*
 * Drives the settings dialog by tapping its named controls and checks the labels, the clips that
 * play and the calls that reach the device. Open and Close wait for the dialog to settle, so each
 * test acts on a dialog at rest. Erasing the user between two openings plays the part of a
 * restart.
 */
#include "framework/ui/settings/SettingsDialog.h"

#include "DialogFixture.h"
#include "engine/runtime/Device.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/MarrekConstants.h"
#include "framework/storage/User.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "framework/ui/kit/Look.h"
#include "framework/ui/settings/SettingsManager.h"

namespace Vantor::Marrek::Settings {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SettingsDialogTest : public DialogFixture {
 protected:
  Ref<SettingsManager> Open() {
    SettingsDialog::Show();
    Step(SETTLE);
    return Stage::FindFirst<SettingsManager>();
  }

  void Close() {
    TapOn("CloseButton");
    Step(SETTLE);
  }
};

TEST_F(SettingsDialogTest, SwitchesSilenceTheirChannelAndEveryChangeSurvivesARestart) {
  auto& sound = Sound::SoundManager::Instance();
  sound.PlayMusic("HomeBackgrooud", AudioClip(Kit::Sounds::FANFARE));
  Entities::Settings::Instance().SetMusicVolume(0.35f);
  // The label shows the stored fraction as a whole percentage, so 0.35 reads as 35%.
  EXPECT_EQ(Open()->music.percentageText->text, "(35%)");

  TapOn("NarrationSlider");
  TapOn("MusicToggle");
  EXPECT_THAT(Audio::PlayingClips(), Contains("toggle"));
  TapOn("SoundToggle");
  // Switching sound effects off silences even the toggle's own click, and the music was switched
  // off just before.
  EXPECT_THAT(Audio::PlayingClips(), IsEmpty());
  Close();
  EXPECT_FALSE(sound.IsPlaying("HomeBackgrooud"));

  Entities::User::Erase();
  const Ref<SettingsManager> again = Open();
  EXPECT_FALSE(again->soundToggle->IsOn());
  EXPECT_EQ(again->narration.percentageText->text, "(50%)");
  // Sound effects are still off after the restart, so the toggle makes no click and the returning
  // music is the only clip.
  TapOn("MusicToggle");
  EXPECT_THAT(Audio::PlayingClips(), ElementsAre("fanfare"));
}

TEST_F(SettingsDialogTest, PagesReplaceTheCardsUntilTheirBackButton) {
  Open();
  for (const auto& [button, text] :
       {std::pair("TermsButton", "Uso em família"), {"PermissionsButton", "Notificações"}}) {
    TapOn(button);
    EXPECT_THAT(Texts(), Contains(HasSubstr(text)));
    // An open page takes the cards off the stage, so their controls cannot be found until
    // BackButton returns.
    EXPECT_FALSE(ControlNamed("MusicToggle"));
    TapOn("BackButton");
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr(text))));
    EXPECT_TRUE(ControlNamed("MusicToggle"));
  }
}

TEST_F(SettingsDialogTest, ALinkOpensOnlyPastTheGate) {
  std::vector<std::string> opened;
  Device::onCall.Connect(Open(),
                         [&](const std::string&, const std::string& arguments) { opened.push_back(arguments); });
  // The gate is closed without an answer, so no call may reach the device.
  TapOn("SupportButton");
  Step(SETTLE);
  Close();
  EXPECT_THAT(opened, IsEmpty());

  TapOn("PrivacyButton");
  Step(SETTLE);
  const auto gate = Stage::FindFirst<ParentalControl::MathParentalControl>();
  // The question varies, so the button to tap is named from the gate's own correct alternative.
  TapOn("Alternative" + std::to_string(gate->question.correctAlternative));
  Step(1);
  EXPECT_THAT(opened, ElementsAre(Json::WriteArray(MarrekConstants::PRIVACY_URL())));
}

}  // namespace
}  // namespace Vantor::Marrek::Settings
