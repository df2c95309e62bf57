/*
 * Asks three-choice questions until enough have been answered rightly, then tells the game that
 * the sphinx is solved. OnStart shows the first question. From there OnAnswer locks the buttons,
 * colours the chosen one, waits RESULT_TIME and calls either SetupQuestions for another round or
 * OnWin. The question list is made on first use and kept with the component, as are the counters.
 */
#include "games/toykingdom/pyramid/SphinxQuiz.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "games/toykingdom/pyramid/PiramidGame.h"
#include "games/toykingdom/pyramid/Puzzles.h"
#include "games/toykingdom/pyramid/Scenery.h"
#include "games/toykingdom/pyramid/Speech.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

constexpr float RESULT_TIME = 1;

}  // namespace

std::vector<SphynxQuestion> SphynxQuestion::GenerateQuestions() {
  // The number closing a row is the index of the right answer: 2 picks "África" in the first row.
  std::vector<SphynxQuestion> questions{
      {"Em qual continente fica o Egito, terra das Pirâmides?", "Europa", "Ásia", "África", 2},
      {"Como é o nome do rio que cruza o Egito?", "Tâmisa", "Nilo", "Amazonas", 1},
      {"Como se chamavam os líderes dos antigos egípcios?", "Faraós", "Condes", "Presidentes", 0},
      {"Como é o nome do papel inventado pelos antigos egípcios?", "Celofane", "Pergaminho", "Papiro", 2},
      {"O principal deus do antigo Egito, representado pelo Sol, chamava-se…", "Rá", "Vênus", "Buda", 0},
      {"Como se chamam as construções mais famosas do antigo Egito?", "Torre Eiffel", "Templo de Zeus",
       "Pirâmides de Gizé", 2},
  };
  // Whole questions change places while their answers stay put, so correctAnswer still fits.
  Random::Shuffle(questions);
  return questions;
}

std::string SphynxQuestion::ToString() const {
  return fmt::format("question: {}\nanswer1: {}\nanswer2: {}\nanswer3: {}\ncorrectAnswer: {}", question, answer1,
                     answer2, answer3, correctAnswer);
}

Ref<SphynxMiniGame> SphynxMiniGame::Show() { return Instantiate(TEMPLATE).Get<SphynxMiniGame>(); }

void SphynxMiniGame::OnStart() {
  baseDialog = Object().Get<Marrek::BaseUI::BaseDialog>();
  SetupQuestions();
}

SphynxQuestion SphynxMiniGame::GetNextQuestion() {
  if (!questionsList) questionsList = SphynxQuestion::GenerateQuestions();
  const int last = int(questionsList->size()) - 1;
  // The counter starts at 0 and moves before it is read, so six questions are asked in the order
  // 1, 2, 3, 4, 5, 0 and then 1 again, without a new shuffle.
  currentQuestionCounter = currentQuestionCounter < last ? currentQuestionCounter + 1 : 0;
  return questionsList->at(currentQuestionCounter);
}

void SphynxMiniGame::ShowCount() {
  questionCounterText->text = fmt::format("{}/{}", correctQuestionsCount, requiredQuestions);
}

void SphynxMiniGame::SetButtonsEnabled(bool enabled) {
  for (const auto& button : buttons) button->interactable = enabled;
}

void SphynxMiniGame::SetupQuestions() {
  currentQuestion = GetNextQuestion();
  ShowCount();
  questionText->text = currentQuestion.question;
  const std::array answers{currentQuestion.answer1, currentQuestion.answer2, currentQuestion.answer3};
  for (size_t i = 0; i < answers.size(); ++i) {
    answersTexts[i]->text = answers[i];
    answersTexts[i]->color = normalColor;
    buttonsImages[i]->sprite = normalButtonSprite;
  }
  SetButtonsEnabled(true);
}

void SphynxMiniGame::OnAnswer(int answerIndex) {
  // Drops a second tap while the result is showing; SetupQuestions makes the buttons answer again.
  if (!buttons.at(answerIndex)->interactable) return;
  SetButtonsEnabled(false);
  if (answerIndex == currentQuestion.correctAnswer) {
    ++correctQuestionsCount;
    PlayEffect("SphynxMinigame", correctSound);
    ShowCount();
    buttonsImages[answerIndex]->sprite = correctButtonSprite;
    answersTexts[answerIndex]->color = correctColor;
  } else {
    answersTexts[answerIndex]->color = wrongColor;
    buttonsImages[answerIndex]->sprite = wrongButtonSprite;
    PlayEffect("SphynxMinigame", wrongSound);
  }
  // A wrong answer leaves the count alone, so with three required, right, wrong, right, right wins
  // on the fourth answer.
  After(Seconds(RESULT_TIME), [this] {
    if (correctQuestionsCount < requiredQuestions) return SetupQuestions();
    OnWin();
  });
}

void SphynxMiniGame::OnWin() {
  PiramidGame::Instance->SolveSphynx();
  baseDialog->AnimateDialogExit();
  Sphynx::setHasFinishedGame(true);
  Say("sphynx1");
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
