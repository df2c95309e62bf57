/*
 * Plays speeches through both controllers and the narration button, and cuts them short at awkward
 * moments. A speech on show holds one count in dialogsInFront, which keeps the game behind it from
 * being clicked, and gives it back when closed, replaced or destroyed. Closing takes time, as the
 * bubble fades, so the tests tell apart what must happen at the tap from what may come later.
 */
#include "WidgetTest.h"
#include "engine/assets/Assets.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/User.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "framework/ui/kit/Look.h"
#include "framework/ui/speech/SpeechBalloon.h"
#include "framework/ui/speech/SpeechBubbles.h"

namespace Vantor {
namespace {

namespace Bubbles = Marrek::Speech::Scripts;
namespace Balloon = Kelvaro::Application::UI;

class SpeechTest : public WidgetTest {
 protected:
  template <class Controller>
  Controller& Add() {
    // The controller makes itself known as the instance when its template is created, and the
    // frames let it start before a test uses it.
    Instantiate(Controller::TEMPLATE);
    Frames();
    return *Controller::Instance;
  }

  void TapBarrier() { Tap(Vec2(640, 360)); }
  static int InFront() { return Marrek::Interactions::ClickableGameElement::dialogsInFront; }
  static bool IsPlaying(const std::string& key) { return Marrek::Sound::SoundManager::Instance().IsPlaying(key); }
  static AudioClip Voice() { return AudioClip(Kit::Sounds::FANFARE); }

  int closes = 0, finishes = 0;
};

TEST_F(SpeechTest, TheTypewriterSpendsNoStepOnASpace) {
  const auto label = Ui::Text(screen, "");
  label.Add<Bubbles::TextRevealer>().Reveal("Olá,  <b>Zé</b> ", Counting(finishes));
  std::set<int> shown;
  // Notes the visible count on every frame until the end is reported, so each stage of the reveal
  // leaves its mark.
  ASSERT_TRUE(StepUntil([&] { return shown.insert(label->visibleCharacters), finishes > 0; }, 0.5));
  // Tags do not count as characters. The two spaces are 5 and 6 and the last one is 9, so the
  // reveal goes from 4 to 7 and from 8 straight to the whole text.
  EXPECT_EQ(shown, (std::set{1, 2, 3, 4, 7, 8, Label::ALL_CHARACTERS}));
}

TEST_F(SpeechTest, ABubbleNarratesAndReportsItsFinishOnceWhenCutShort) {
  auto& controller = Add<Bubbles::SpeechController>();
  controller.DisplaySpeech({"hello", "Olá!", Voice()}, Counting(closes), Counting(finishes));
  EXPECT_EQ(InFront(), 1);
  // The voice starts with the speech, so the first tap on the button stops it and the second
  // starts it again.
  for (const bool playing : {false, true}) {
    Tap(controller.bubbleTop->narrationButtonGO);
    EXPECT_EQ(IsPlaying("hello"), playing);
  }
  Step(0.5);
  EXPECT_EQ(finishes, 0);
  TapBarrier();
  EXPECT_FALSE(IsPlaying("hello"));
  // The voice and the count end at the tap itself, before the fade is over.
  EXPECT_EQ(InFront(), 0);
  Step(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(controller.bubbleTop->canvasGroup->alpha, 0);
}

TEST_F(SpeechTest, ASecondSpeechReplacesTheFirstAndHoldsTheSameCount) {
  // Stands for some other dialog, whose count the speeches must leave alone.
  Marrek::Interactions::ClickableGameElement::dialogsInFront = 1;
  auto& controller = Add<Bubbles::SpeechController>();
  const auto& bubble = *controller.bubbleTop;
  controller.DisplaySpeech({"first", "Um"});
  Step(1);
  EXPECT_FALSE(bubble.faceEmote->IsLive() || bubble.narrationButtonGO.IsActive());
  controller.DisplaySpeech({"second", "Dois", {}, Assets::LoadSprite("Kit/Decor/Owl")}, {}, Counting(finishes));
  Step(0.4);
  // The first bubble is still fading out, and the text changes only after that.
  EXPECT_EQ(bubble.textRevealer->text->text, "Um");
  Step(1);
  EXPECT_EQ(bubble.textRevealer->text->text, "Dois");
  EXPECT_TRUE(bubble.faceEmote->IsLive());
  EXPECT_EQ(finishes, 1);
  // The other dialog's one plus one for both speeches: the second takes over the count of the
  // first.
  EXPECT_EQ(InFront(), 2);

  DestroyNow(controller.Object());
  EXPECT_EQ(InFront(), 1);
}

TEST_F(SpeechTest, ATapWhileTheLastSpeechFadesOutDropsTheNextToo) {
  auto& controller = Add<Bubbles::SpeechController>();
  const auto& bubble = *controller.bubbleTop;
  controller.DisplaySpeech({"first", "Um"});
  Step(1);
  TapBarrier();
  Step(1);
  controller.DisplaySpeech({"second", "Dois"}, Counting(closes), Counting(finishes));
  // Too early for the second text to be up, so the tap has to call off a change that is still to
  // come.
  Step(0.2);
  TapBarrier();
  Step(2);
  // A speech that was dropped before it showed still runs both of its actions, once each.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(controller.isActive());
  EXPECT_EQ(bubble.canvasGroup->alpha, 0) << "no bubble stays up without its barrier";
  EXPECT_EQ(bubble.textRevealer->text->text, "");
}

TEST_F(SpeechTest, ADoubleTapOnTheBalloonLeavesTheNextSpeechAlone) {
  auto& controller = Add<Balloon::SpeechController>();
  int firstCloses = 0;
  // Shows the second speech as soon as the first has closed, in place of an ordinary closing
  // action.
  const Action next{controller, [&] { controller.DisplaySpeech({"Dois", Voice()}, Counting(closes)); }};
  controller.DisplaySpeech({"Um", Voice(), {}, Counting(firstCloses)}, next);
  Step(1);
  TapBarrier();
  // Comes with no step in between, and must count neither as a second close of "Um" nor as a close
  // of "Dois".
  TapBarrier();
  Step(1);
  EXPECT_EQ(firstCloses, 1);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(InFront(), 1);
  EXPECT_EQ(controller.textRevealer->text->text, "Dois");

  TapBarrier();
  EXPECT_FALSE(IsPlaying(Balloon::AudioNarrationButton::AudioDescriptionKey));
  Step(1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(InFront(), 0);
  EXPECT_FALSE(controller.inputBarrier.IsActive());
}

TEST_F(SpeechTest, ANarrationCutsTheLastAndEndsAlsoWhenSilent) {
  // Without sound the narration must still last as long as its clip and then report its end.
  Marrek::Entities::Settings::Instance().SetSoundEffectsEnable(false);
  auto& first = screen.Add<Balloon::AudioNarrationButton>();
  auto& second = screen.Add<Balloon::AudioNarrationButton>();
  first.onNarrationEnd.Connect(Counting(closes));
  second.onNarrationEnd.Connect(Counting(finishes));
  first.Narrate(Voice());
  // Starting the second cuts the first, whose end event then never fires.
  second.Narrate(Voice());
  Step(Voice().Length() + 0.1);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace Vantor
