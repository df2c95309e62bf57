// The incoming call's ways out: answering, the hidden button and a dismissal that the navigator refuses.
#include "HomeTest.h"
#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "home/onboarding/OnboardingSceneManager.h"
#include "home/screen/HomeSceneManager.h"

namespace Vantor::Kelvaro::Home {
namespace {

using Marrek::Navigation::Navigator::IsBusy;
using Onboarding::Call::OnboardingSceneManager;

bool Rings() { return Marrek::Sound::SoundManager::Instance().IsPlaying("callRingtone"); }
bool Settled(const char* scene) { return Stage::Find(scene) && !IsBusy(); }

class OnboardingCallTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Stage::Load(Scenes::ONBOARDING_CALL);
    ASSERT_TRUE(StepUntil([] { return OnboardingSceneManager::Instance && Rings(); }));
  }
  static OnboardingSceneManager& call() { return *OnboardingSceneManager::Instance; }
};

TEST_F(OnboardingCallTest, TheTenthHiddenPressLeadsANewChildToTheGemChoice) {
  for (int press = 0; press < 9; ++press) call().OnHiddenDismissClick();
  Step(1);
  EXPECT_TRUE(Rings());
  call().OnHiddenDismissClick();
  ASSERT_TRUE(StepUntil([] { return Settled(Scenes::ONBOARDING_GEM_SELECTION); }));
  // Straight after onboarding the home screen asks for no advert.
  EXPECT_FALSE(HomeSceneManager::shouldDisplayAd);
  Press(Key::Back);
  EXPECT_TRUE(Runtime::HasQuit());
}

TEST_F(OnboardingCallTest, ADismissalThatTheNavigatorRefusesLeavesTheCallRinging) {
  // Some other way out is under way, so the navigator takes no second one.
  Marrek::Navigation::Navigator::NavigateWithTransition(Scenes::ONBOARDING_CALL);
  ASSERT_TRUE(IsBusy());
  call().DismissCall();
  EXPECT_TRUE(Rings());
  // The call comes back, and a press then works.
  ASSERT_TRUE(StepUntil([] { return Settled(Scenes::ONBOARDING_CALL) && OnboardingSceneManager::Instance; }));
  Step(0.5);
  call().DismissCall();
  ASSERT_TRUE(StepUntil([] { return Settled(Scenes::ONBOARDING_GEM_SELECTION); }));
}

TEST_F(OnboardingCallTest, AnAnsweredCallPlaysTheGreetingAndThenMovesOn) {
  call().StartCall();
  EXPECT_FALSE(Rings());
  for (int press = 0; press < 10; ++press) call().OnHiddenDismissClick();
  Step(1);
  EXPECT_TRUE(Stage::Find(Scenes::ONBOARDING_CALL));
  ASSERT_TRUE(StepUntil([] { return Settled(Scenes::ONBOARDING_GEM_SELECTION); }, 75));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Home
