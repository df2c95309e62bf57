/*
 * Draws three digits, shows them as words, and checks the taps against them in order, reporting to
 * the two actions given to `Init`. Those must be set before the first tap.
 */
#include "framework/ui/gates/ParentalControlNumberCheck.h"

#include "engine/core/Random.h"

namespace Vantor::Marrek::ParentalControl {

std::string ParentalControlNumberCheck::NumberWord(int digit) {
  constexpr std::array NAMES{"Zero", "Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
  return digit >= 0 && digit < std::ssize(NAMES) ? NAMES[digit] : "";
}

void ParentalControlNumberCheck::Init(Action success, Action error) {
  onSuccess = std::move(success);
  onError = std::move(error);
}

void ParentalControlNumberCheck::OnStart() {
  // Shuffling gives three different digits, and zero is not among them. A draw of 4, 9, 1 shows
  // "Quatro", "Nove", "Um".
  std::array digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  Random::Shuffle(digits);
  for (size_t i = 0; i < WORDS; ++i) {
    code[i] = digits[i];
    optionsText[i]->text = optionsSelectedText[i]->text = NumberWord(code[i]);
  }
}

void ParentalControlNumberCheck::OnNumberClicked(int number) {
  // Ignores taps after the last word, which also keeps `code` from being read past its end.
  if (currentTest == WORDS) return;
  if (number != code[currentTest]) return onError();
  optionsText[currentTest]->Object().SetActive(false);
  optionsSelectedText[currentTest]->Object().SetActive(true);
  if (++currentTest == WORDS) onSuccess();
}

}  // namespace Vantor::Marrek::ParentalControl
