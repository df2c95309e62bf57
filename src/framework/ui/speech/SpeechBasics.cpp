/*
 * Uncovers a message step by step in a routine, and keeps the shared count of dialogs in front.
 */
#include "framework/ui/speech/SpeechBasics.h"

#include "framework/ui/input/ClickableGameElement.h"

namespace Vantor::Marrek::Speech {
namespace {

/// How many characters are shown after each step.
std::vector<int> StepsOf(const Label& label) {
  // Spaces are skipped but still counted: "a b" gives the steps 1 and 3.
  std::string characters = label.PlainText();
  std::erase_if(characters, [](char byte) { return (byte & 0xC0) == 0x80; });  // One byte for each UTF-8 letter.
  characters.resize(label.CharacterCount(), '*');                              // Inline sprites take a step too.

  std::vector<int> steps;
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (characters[i] != ' ') steps.push_back(i + 1);
  }
  return steps;
}

}  // namespace

void Typewriter::OnWake() {
  if (!text) text = Object().Get<Label>();
}

void Typewriter::Type(std::string message, Action onEnd) { StartRoutine(TypeOut(std::move(message), onEnd)); }

void Typewriter::Erase() {
  // Stopped first, because a running routine writes its message back at each step.
  StopRoutines();
  text->text.clear();
}

Routine Typewriter::TypeOut(std::string message, Action onEnd) {
  // The label needs the message before `StepsOf` can read its characters.
  text->text = message;
  for (const int shown : StepsOf(*text)) {
    text->text = message;
    text->visibleCharacters = shown;
    // At 20 characters per second, each step lasts 0.05 seconds.
    co_await Seconds(1.0f / charactersPerSecond);
  }
  text->visibleCharacters = Label::ALL_CHARACTERS;
  onEnd();
}

void SpeechHost::SetIsActive(bool active) {
  // Only a real change is counted, so `OnDestroy` after a normal close does not lower the count
  // twice.
  if (std::exchange(isActive_, active) == active) return;
  auto& dialogsInFront = Interactions::ClickableGameElement::dialogsInFront;
  active ? ++dialogsInFront : --dialogsInFront;
}

}  // namespace Vantor::Marrek::Speech
