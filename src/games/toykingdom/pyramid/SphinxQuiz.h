// The sphinx's three-choice quiz on ancient Egypt.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

// One question; correctAnswer indexes answer1, answer2 and answer3 in that order.
struct SphynxQuestion {
  /// The six questions in their order, then shuffled.
  static std::vector<SphynxQuestion> GenerateQuestions();

  std::string ToString() const;

  std::string question, answer1, answer2, answer3;
  /// 0 to 2.
  int correctAnswer = 0;
};

// Expects its buttons, labels and sounds to be set before it starts, and a BaseDialog on the same
// object, which OnStart fetches and OnWin closes.
class SphynxMiniGame : public Component {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/SphinxMinigameDialog";

  static Ref<SphynxMiniGame> Show();

  void SetupQuestions();
  SphynxQuestion GetNextQuestion();
  void OnAnswer(int answerIndex);
  void OnWin();

  AudioClip correctSound, wrongSound;
  Color correctColor = WHITE, normalColor = WHITE, wrongColor = WHITE;
  // These three arrays run in parallel: one index gives an answer's button, picture and label.
  std::array<Ref<Button>, 3> buttons;
  std::array<Ref<Image>, 3> buttonsImages;
  std::array<Ref<Label>, 3> answersTexts;
  Sprite correctButtonSprite, normalButtonSprite, wrongButtonSprite;
  Ref<Label> questionCounterText, questionText;
  int requiredQuestions = 3;

  Ref<Marrek::BaseUI::BaseDialog> baseDialog;
  // Empty until GetNextQuestion first needs a question.
  std::optional<std::vector<SphynxQuestion>> questionsList;
  SphynxQuestion currentQuestion;
  // Right answers so far; a wrong one does not lower it.
  int correctQuestionsCount = 0;
  // Index into questionsList of the question on show.
  int currentQuestionCounter = 0;

 protected:
  void OnStart() override;

 private:
  void ShowCount();
  void SetButtonsEnabled(bool enabled);
};

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
