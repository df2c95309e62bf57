/*
 * Shows rewarded adverts and checks which of two callbacks each showing runs. The actions made by
 * Note append their word to one shared list, so its order and length prove that a showing ends in
 * a single outcome. Frames have to pass after a load or a showing before its result can be read.
 */
#include "DeviceTest.h"
#include "app/bridges/AdmobController.h"
#include "engine/core/Time.h"

namespace Vantor::Plugin {
namespace {

using ::testing::ElementsAre;

class AdvertTest : public DeviceTest {
 protected:
  static Kelvaro::AdmobController& Adverts() { return Kelvaro::AdmobController::Instance(); }

  Action Note(std::string outcome) {
    return {Owner::Forever(), [this, outcome] { outcomes.push_back(outcome); }};
  }

  void Load() {
    Adverts().LoadRewardedAdUnit("", "box");
    Frames(2);
  }

  void ShowAdvert() {
    Adverts().ShowRewarded("box", Note("earned"), Note("dismissed"));
    Frames(2);
    ASSERT_EQ(Overlay::Name(), "advert");
  }

  std::vector<std::string> outcomes;
};

TEST_F(AdvertTest, OnlyAnAdvertWatchedToItsEndEarns) {
  Load();
  // The advert must run on unscaled time, or its countdown would stand still here.
  Time::SetScale(0);  // As under a game's "continue?" dialog.
  ShowAdvert();
  Step(4.5);
  EXPECT_TRUE(Shows("1"));
  EXPECT_TRUE(outcomes.empty());
  ASSERT_TRUE(Closes());

  ShowAdvert();
  // The first showing's reward has to be used up by now, or it could count for this one.
  EXPECT_FALSE(AndroidPlugin::HasAdReward() || AndroidPlugin::HasRewardDismissed());
  Step(4.5);
  Tap(Find("CloseButton"));
  ASSERT_TRUE(Closes());

  ShowAdvert();
  Press(Key::Back);
  ASSERT_TRUE(Closes());
  EXPECT_THAT(outcomes, ElementsAre("earned", "dismissed", "dismissed"));
}

TEST_F(AdvertTest, ReadinessFollowsTheConnection) {
  Device::SetOnline(false);
  Load();
  EXPECT_FALSE(Adverts().IsAdUnitReady("box"));
  // Nothing is loaded again: the request made offline has to become ready by itself.
  for (const bool online : {true, false}) {
    Device::SetOnline(online);
    Frames(3);
    EXPECT_EQ(Adverts().IsAdUnitReady("box"), online);
  }
}

TEST_F(AdvertTest, AKeyNeverLoadedIsShownOnDemandAndDismissedOffline) {
  Adverts().DisplaySlimeRewarded(Note("earned"), Note("dismissed"));
  Frames(2);
  ASSERT_TRUE(Closes(6));

  Device::SetOnline(false);
  Adverts().DisplaySlimeRewarded(Note("earned"), Note("dismissed"));
  Frames(4);
  EXPECT_EQ(Overlay::Name(), "");
  EXPECT_THAT(outcomes, ElementsAre("earned", "dismissed"));
}

}  // namespace
}  // namespace Vantor::Plugin
