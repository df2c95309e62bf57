// The in-world phone: its screens' slide, the settings on the engine's live values, the name field's rule and the
// haptic flag.
#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/render3d/Draw3D.h"
#include "engine/storage/Store.h"
#include "engine/ui/LookArea.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/Register.h"
#include "world/games/WhackAMole.h"
#include "world/hud/UISceneManager.h"
#include "world/look/PlayerConfig.h"
#include "world/phone/Smartphone.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Opens the world's UI scene alone, without an avatar, and works the phone through the methods its
// buttons call. Test cases that need the phone open it by tapping its icon.
class Phone : public ::Testing::EngineTest {
 protected:
  // Set in the constructor because it runs before SetUp, where the engine starts with these
  // options.
  Phone() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    // These are globals that an earlier test may have changed. 50 is neither the toggle's off
    // value, 0, nor its on value, 100, and Medium is the middle one of the three levels.
    Draw3D::shadowDistance = 50;
    Draw3D::quality = Draw3D::Quality::Medium;
    Stage::Load(Scenes::METAVERSE_UI);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(UISceneManager::Instance); }));
    Frames();
    // The phone is still closed here, so the search has to take in inactive objects as well.
    phone = Stage::FindFirst<SmartphoneUI>(true);
    ASSERT_TRUE(phone);
  }
  void Open() {
    Tap(UISceneManager::Instance->_smartphoneIcon);
    Frames(2);
  }

  Ref<SmartphoneUI> phone;
};

TEST_F(Phone, ScreensSlideInOnceAndBackToWhereTheyWere) {
  Open();
  EXPECT_TRUE(phone->Object().IsActive()) << "it opens without an avatar, and without a head";
  const float out = phone->_content.AnchoredPosition().x;
  phone->OnClickBag();
  // Stops partway through the slide, so that settings is chosen while the bag's screen is still
  // coming in. The content must end at exactly 0 with only the settings showing.
  Step(0.5);
  phone->OnClickSettings();
  Step(1);
  EXPECT_EQ(phone->_content.AnchoredPosition().x, 0);
  EXPECT_TRUE(phone->_settingsContent.IsActiveSelf());
  EXPECT_FALSE(phone->_bagContent.IsActiveSelf());
  phone->ShowContent();
  phone->HideContent();
  Step(0.5);
  // Hidden a second time during the slide out. The content still has to end at the place noted in
  // out, not at one reckoned from halfway.
  phone->HideContent();
  Step(1.2);
  EXPECT_EQ(phone->_content.AnchoredPosition().x, out);
  EXPECT_FALSE(phone->IsShowingContent());
  phone->CloseSmartphone();
  EXPECT_FALSE(phone->Object().IsActive());
}

TEST_F(Phone, SettingsChangeTheEnginesLiveValues) {
  Open();
  phone->OnClickSettings();
  Frames(2);
  const Ref<ShadowsUI> shadows = Stage::FindFirst<ShadowsUI>();
  EXPECT_FALSE(shadows->_toggle->IsOn()) << "50 is not on";
  // From 50, which shows as off, the first toggle gives 100 and the second gives 0; the starting
  // 50 does not come back.
  shadows->_toggle->OnToggle();
  EXPECT_EQ(Draw3D::shadowDistance, 100);
  shadows->_toggle->OnToggle();
  EXPECT_EQ(Draw3D::shadowDistance, 0);

  const Ref<ResolutionUI> levels = Stage::FindFirst<ResolutionUI>();
  ASSERT_EQ(levels->_buttons.size(), 3u);
  EXPECT_TRUE(levels->_buttons[1]->IsOn()) << "the current level";
  levels->SetResolution(2);
  EXPECT_EQ(Draw3D::quality, Draw3D::Quality::High);
  // Choosing a level has to release the one before: High on and Medium off, never both.
  EXPECT_EQ(std::ranges::count_if(levels->_buttons, [](auto& b) { return b->IsOn(); }), 1);
  EXPECT_TRUE(levels->_buttons[2]->IsOn());

  // The drag's multiplier lives on the scene's look area.
  const Node look = Node::Create("Look");
  // The look area is added after the settings were opened, so the slider has to find it when the
  // value changes.
  look.Add<LookArea>();
  const Ref<SensitivityUI> drag = Stage::FindFirst<SensitivityUI>();
  drag->OnChangeSensitivity(1.5f);
  EXPECT_EQ(look.Get<LookArea>()->multiplier, 1.5f);
  // Two decimals with a comma, so 1.5 reads "1,50".
  EXPECT_EQ(drag->_sensitivityText->text, "1,50");
  EXPECT_EQ(SensitivityUI::Format(1), "1,00");
  DestroyNow(look);
}

TEST_F(Phone, TheChosenQualityAndShadowsHoldInTheNextWorldScenes) {
  Open();
  phone->OnClickSettings();
  Frames(2);
  Stage::FindFirst<ResolutionUI>()->SetResolution(0);
  const Ref<ShadowsUI> shadows = Stage::FindFirst<ShadowsUI>();
  shadows->_toggle->SetIsOn(true);
  // Overwrites the live quality, so Low can return only if the scene applies the child's choice
  // again as it loads.
  Draw3D::SetQuality(Draw3D::Quality::Medium);  // another game of the app, played in between
  for (const char* scene : {Scenes::METAVERSE_BARBER, WhackAMoleManager::SCENE}) {
    Stage::Load(scene);
    Frames(2);
    EXPECT_EQ(Draw3D::quality, Draw3D::Quality::Low) << scene;
    EXPECT_EQ(Draw3D::shadowDistance, ShadowsUI::ON_DISTANCE) << scene;
  }
}

TEST_F(Phone, TheClothesAppClosesThePhoneAsItOpensTheWardrobe) {
  const auto shipped = SmartphoneUI::openWardrobe;
  int opened = 0;
  SmartphoneUI::openWardrobe = [&] { ++opened; };
  Open();
  phone->OnClickClothesApp();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(phone->Object().IsActive()) << "nothing of the phone stays behind the wardrobe";
  SmartphoneUI::openWardrobe = shipped;
}

TEST_F(Phone, TheNameFieldKeepsOnlyANameThatPassesTheRule) {
  CurrentProfile().InitMetaverseData(false);
  PlayerConfig().SetName("Lia Sol");
  Open();
  EXPECT_EQ(phone->_nameInput->Text(), "Lia Sol");
  // A refused name must not remain in the field, where it would look accepted; the field goes back
  // to what is stored.
  phone->OnChangeName("Zé");
  EXPECT_EQ(phone->_nameInput->Text(), "Lia Sol") << "too short: the saved name comes back";
  phone->OnChangeName("Joãozinho");
  EXPECT_EQ(PlayerConfig().Name(), "Joãozinho");
}

TEST_F(Phone, HapticsFollowTheStoredFlag) {
  std::vector<ButtonFeedbackComponent::HapticPatterns> played;
  ButtonFeedbackComponent::play = [&](auto pattern) { played.push_back(pattern); };
  const Node node = Node::Create("Button");
  auto& feedback = node.Add<ButtonFeedbackComponent>();
  // With the key gone, the first pattern has to play. Turning haptics off stores 0, and the second
  // is dropped, so one pattern is recorded out of two.
  Store::Delete(Feedback::FEEDBACK_KEY);
  feedback.PlayPattern(ButtonFeedbackComponent::HapticPatterns::LightImpact);
  Feedback::SetEnabled(false);
  feedback.PlayPattern(ButtonFeedbackComponent::HapticPatterns::LightImpact);
  EXPECT_EQ(played.size(), 1u) << "absent counts as on; 0 is off";
  EXPECT_EQ(Store::GetInt(Feedback::FEEDBACK_KEY), 0);
  // The static hook refers to the local list, so it is emptied before that list goes out of scope.
  ButtonFeedbackComponent::play = {};
  DestroyNow(node);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
