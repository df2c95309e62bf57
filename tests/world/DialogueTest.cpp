// The dialogue box: typing, the taps that pass or complete a line, answer buttons, the end event, and what the box
// gives back as it closes.
#include "WorldTest.h"
#include "app/Register.h"
#include "engine/assets/Packages.h"
#include "framework/Register.h"
#include "world/Register.h"
#include "world/dialogue/DialogueBox.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class Dialogues : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
  }
  void TearDown() override {
    if (DialogueBox::Instance) DestroyNow(DialogueBox::Instance->Object());
    WorldTest::TearDown();
  }
  /// Opens a box and waits until its first line has begun.
  DialogueBox& Open(std::vector<Dialogue> lines) {
    DialogueBox::ShowDialogue(std::move(lines),
                              [this](DialogueBox& box) { box.OnDialogueEnd.Connect(box, [this] { ++ends; }); });
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(DialogueBox::Instance); }, 2));
    Step(0.12);
    return *DialogueBox::Instance;
  }
  static size_t Buttons(DialogueBox& box) { return box._buttonsParent.ChildCount(); }

  int ends = 0;
};

TEST_F(Dialogues, ATapCompletesALineAndTheNextPassesIt) {
  DialogueBox& box = Open({{"Olá, criança!", {}}, {"", {}}, {"Até já.", {}}});
  EXPECT_NE(box.Shown(), "Olá, criança!");
  box.NextButton();
  EXPECT_EQ(box.Shown(), "Olá, criança!");
  EXPECT_EQ(box.Index(), 0);
  box.NextButton();
  EXPECT_EQ(box.Index(), 1);
  // An empty line is whole at once.
  Frames(1);
  box.NextButton();
  EXPECT_EQ(box.Index(), 2);
  box.Finish();
  Frames(2);

  // Typing goes by letter, a letter of two bytes too.
  DialogueBox::ShowDialogue({{"çá", {}}}, [](DialogueBox& slow) { slow._textSpeed = 1; });
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(DialogueBox::Instance); }, 2));
  Step(0.5);
  EXPECT_EQ(DialogueBox::Instance->Shown(), "ç");
  Step(1);
  EXPECT_EQ(DialogueBox::Instance->Shown(), "çá");
}

TEST_F(Dialogues, AnswersWaitForTheChildAndTheEndComesOnce) {
  int answered = 0;
  DialogueBox& box =
      Open({{"Vamos?", {{"Sim", [&] { ++answered; }, Color(0, 0, 0, 0)}, {"Não", {}, Color(1, 0, 0, 0.5f)}}},
            {"Tchau!", {}}});
  box.NextButton();
  box.NextButton();
  box.NextButton();
  EXPECT_EQ(Buttons(box), 2u);
  EXPECT_EQ(box.Index(), 0);
  const Ref<DialogueButton> yes = box._buttonsParent.Child(0).Get<DialogueButton>();
  const Ref<DialogueButton> no = box._buttonsParent.Child(1).Get<DialogueButton>();
  EXPECT_EQ(yes->_background->color, WHITE);
  EXPECT_EQ(no->_background->color, Color(1, 0, 0, 0.5f));
  yes->_button->Click();
  EXPECT_EQ(answered, 1);
  // The button only runs its action: this one moves the talk on.
  EXPECT_EQ(box.Index(), 0);
  box.Next();
  box.NextButton();
  // Two taps within the box's last moment raise the end once.
  box.NextButton();
  box.NextButton();
  EXPECT_EQ(ends, 1);
  Frames(3);
  EXPECT_FALSE(DialogueBox::Instance);
}

TEST_F(Dialogues, TheBoxHoldsTheAvatarAndGivesBackOnlyWhatIsStillThere) {
  Player& own = SpawnOffline();
  Player::Local = own;
  DialogueBox& box = Open({{"Oi", {}}});
  EXPECT_EQ(own.State(), PlayerState::STOP);
  // A second opening while the box shows is refused.
  DialogueBox::ShowDialogue({{"Outro", {}}});
  Frames(3);
  EXPECT_EQ(DialogueBox::Instance.Get(), &box);
  EXPECT_EQ(Stage::FindAll<DialogueBox>().size(), 1u);

  box.Finish();
  Frames(2);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(own.State(), PlayerState::MOVING);

  // The avatar gone first, as when the scene goes with both.
  Open({{"Oi", {}}});
  DestroyNow(root);
  Player::Local = nullptr;
  DestroyNow(DialogueBox::Instance->Object());
  EXPECT_FALSE(DialogueBox::Instance);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
