// The first visit's dressing room, in this process with the shipped catalogue: tabs, items and skin colours saved at
// once, the name rule, and the ways out.
#include "app/Register.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/Register.h"
#include "world/customize/MetaverseCustomization.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Drives the dressing room both by taps on named buttons and by direct calls to its manager, then
// compares three places: the saved profile, the parts the avatar wears and the panels on screen.
class Customize : public ::Testing::EngineTest {
 protected:
  Customize() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
  }

  // Returns once a manager exists, so when the room is opened a second time the old manager must
  // already be gone, or the wait would end on it.
  void Open() {
    Stage::Load(Scenes::METAVERSE_CUSTOMIZATION);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Manager()); }));
    Frames(2);
  }
  static Ref<MetaverseCustomization> Manager() { return Stage::FindFirst<MetaverseCustomization>(); }
  static MetaverseData& Saved() { return *CurrentProfile().metaverseData; }
  // Despite the parameter's name, the text is compared with the button's own node name, not with a
  // path. The first match wins, and an empty node comes back when there is none.
  static Node Find(const std::string& path) {
    for (const Ref<Button>& button : Stage::FindAll<Button>()) {
      if (button->Object().Name() == path) return button->Object();
    }
    return {};
  }
  // Needs a loaded scene with an avatar in it, since the search result is used without a test.
  static CharacterBodyPart& Part(BodyPartType type) {
    return Stage::FindFirst<CharacterBodyParts>()->GetBodyPart(type);
  }
};

TEST_F(Customize, ChoicesAreWornAndSavedAtOnceAndSurviveAnExit) {
  Open();
  Tap(Find("Tab1"));
  Frames();
  EXPECT_TRUE(Manager()->_lists[1].IsActive());
  EXPECT_FALSE(Manager()->_lists[0].IsActive());
  Tap(Find("Hat_Crown"));
  Tap(Find("Skin5"));
  Frames();
  // The expected index is asked from the manager by item, because the saved value is the
  // catalogue's index for the piece of clothing.
  const int crown = CustomizationManager::Instance().GetClothIndex(
      *CustomizationManager::Instance().GetClotheList(BodyPartType::HAT)->Clothes[2]);
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::HAT), crown);
  EXPECT_EQ(Part(BodyPartType::HAT).ClothingIndex(), crown);
  EXPECT_EQ(Saved().GetSkinColorIndex(), 5);

  // Leaving keeps the look without finishing; coming back shows it, skin and highlight too.
  Tap(Find("BackButton"));
  // Waits for the old room to go, so that the checks after Open() read a new avatar built from the
  // profile and not the one that was dressed before.
  ASSERT_TRUE(StepUntil([&] { return !static_cast<bool>(Manager()); }));
  EXPECT_FALSE(Saved().HasFinishedCustomization());
  Open();
  EXPECT_EQ(Part(BodyPartType::HAT).ClothingIndex(), crown);
  const Color five = ShippedCatalogue::Get().skins->Colors[5];
  // Compared as an optional, so a mesh on which no skin colour was set fails as well as one with
  // the wrong colour.
  EXPECT_EQ(Part(BodyPartType::BODY).Mesh->values.Get(SkinColorHelper::SkinColorProp),
            std::optional(Vec4(five.r, five.g, five.b, five.a)));
  EXPECT_NEAR(Manager()->_skinColorSelector.AnchoredPosition().x,
              Manager()->_skinColorIcons[5].AnchoredPosition().x - Manager()->_skinColorIcons[0].Position().x, 0.01f);
}

TEST_F(Customize, ANewChildStartsInTheFirstLookAndEachItemIsFilmedInItsOwnColours) {
  Open();
  // Each item must be both saved and worn; a look that was only shown would be lost on leaving.
  for (const ClothesItem& item : ShippedCatalogue::Get().firstLook) {
    const auto [part, index] = CustomizationManager::Instance().Catalog().GetClothing(*item);
    EXPECT_EQ(Saved().GetClothingIndexForBodyPart(part), index) << item->name;
    EXPECT_EQ(Part(part).ClothingIndex(), index) << item->name;
  }
  int filmed = 0;
  for (const Ref<MeshRenderer>& renderer : Stage::FindAll<MeshRenderer>()) {
    const Node studio = renderer->Object().Parent();
    // Keeps only meshes named "Item" whose parent is not a hair studio. The parent is tested
    // before its name is read.
    if (renderer->Object().Name() != "Item" || !studio || studio.Name().starts_with("Hair")) continue;
    EXPECT_FALSE(renderer->values.Get(HairColorSO::ColorPropName)) << studio.Name() << " is tinted as hair";
    ++filmed;
  }
  // Without this count the loop would pass even if it found no item at all.
  EXPECT_GT(filmed, 20);
}

TEST_F(Customize, ASecondTabTapWaitsForTheSlide) {
  Open();
  auto& manager = *Manager();
  manager.OnClickSelector(3);
  // No time has passed since the first call, so the slide to list 3 is still running and the call
  // is dropped, not queued. The same call works after 0.7 s.
  manager.OnClickSelector(1);
  EXPECT_TRUE(manager._lists[3].IsActive());
  EXPECT_FALSE(manager._lists[1].IsActive());
  Step(0.7);
  manager.OnClickSelector(1);
  EXPECT_TRUE(manager._lists[1].IsActive());
}

TEST_F(Customize, TheNameRuleCountsCharacters) {
  struct Case {
    const char* name;
    bool valid;
  };
  // Valid names have 4 to 15 characters and are not blank. "Lia" has 3; "Ana Clara Souza" has
  // exactly 15 and the exclamation mark makes 16. The accented name at the end has 15 letters in
  // 30 bytes, so counting bytes would refuse it.
  for (const auto& [name, valid] :
       {Case{"Lia", false}, Case{"Liam", true}, Case{"    ", false}, Case{"João", true}, Case{"Ana Clara Souza", true},
        Case{"Ana Clara Souza!", false}, Case{"ÉéÉéÉéÉéÉéÉéÉéÉ", true}}) {
    EXPECT_EQ(MetaverseCustomization::IsValidName(name), valid) << name;
  }
}

TEST_F(Customize, TheFirstRunChoiceIsWhatWasWornAtTheLastConfirmation) {
  Open();
  auto& manager = *Manager();
  const auto& hats = CustomizationManager::Instance().GetClotheList(BodyPartType::HAT)->Clothes;
  // Hat 1 is confirmed first and hat 3 after going back, so the 3 expected below shows that a
  // later confirmation replaces the earlier choice.
  manager.OnSelectItem(*hats[1]);
  manager.OnConfirmClothes();
  Step(0.5);
  EXPECT_FALSE(manager._customizationUI.IsActive());
  EXPECT_TRUE(manager._nameUI.IsActive());
  EXPECT_FALSE(manager._doneButton->interactable) << "off at first";
  manager.OnClickBack();
  Step(0.5);
  manager.OnSelectItem(*hats[3]);
  manager.OnConfirmClothes();
  Step(0.5);
  EXPECT_EQ(Saved().GetChosenCustomization(BodyPartType::HAT), 3);

  // The field starts on the name made up for the child, which stands back as she takes the field: what she types
  // replaces it. Left empty, the field takes it again.
  const Ref<TextField> field = Stage::FindFirst<TextField>();
  const std::string suggested = Saved().GetPlayerName();
  EXPECT_EQ(field->Text(), suggested);
  Tap(field->Object());
  EXPECT_EQ(field->Text(), "");
  EXPECT_EQ(field->placeholder->text, suggested);
  field->EndEditing();
  EXPECT_EQ(field->Text(), suggested);
  EXPECT_TRUE(manager._doneButton->interactable);
  // Taking the field clears the suggestion again, so the typing starts from nothing: "Lua" has 3
  // letters and keeps the button off, and "na" makes it 5.
  Tap(field->Object());
  Type("Lua");
  Frames();
  EXPECT_FALSE(manager._doneButton->interactable);
  Type("na");
  Frames();
  EXPECT_TRUE(manager._doneButton->interactable);
  // Only this step marks the customization as finished; leaving by the back button, as in the
  // first test, saves the look but not that mark.
  Tap(manager._doneButton->Object());
  Frames();
  EXPECT_TRUE(Saved().HasFinishedCustomization());
  EXPECT_EQ(Saved().GetPlayerName(), "Luana");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
