// The garden host's talk: lines typed letter by letter in a box at the bottom of the screen, with the answers of the
// last line as buttons. The world's own dialogue box takes this place once it has come; until then the games reach
// the talk only through `OpenHostDialogue`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/Pointer.h"
#include "engine/text/Label.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// One answer of a line.
struct DialogueAnswer {
  std::string Name;
  std::function<void()> CallBack;
  /// The button's colour; clear gives white.
  Engine::Color Color = WHITE;
};

/// One line and its answers, if it asks something.
struct DialogueLine {
  std::string Message;
  std::vector<DialogueAnswer> Callbacks;
};

class HostDialogueBox : public Component, public PressHandler {
 public:
  /// The open box, or null.
  static HostDialogueBox* Instance();

  void Show(std::vector<DialogueLine> lines);
  /// The next line, or the end: `OnDialogueEnd`, then the box goes.
  void Next();
  /// Closes at once, without `OnDialogueEnd`.
  void Finish();
  /// A tap on the box: the whole line, or the next one, unless the line waits for an answer.
  void NextButton();
  bool IsShownWhole() const;
  const DialogueLine& Current() const { return _dialogues.at(_index); }

  Signal<> OnDialogueEnd;

  float _textSpeed = 0.025f;
  Ref<Label> _textMesh;
  Node _buttonsParent;
  Node _nextArrow;
  /// The box's own scene object, which goes with it.
  Node _root;

 protected:
  void OnWake() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  void OnPress(const PointerEvent&) override { NextButton(); }

 private:
  Routine Type(DialogueLine line);
  void ShowButtons();
  void ClearButtons();

  std::vector<DialogueLine> _dialogues;
  int _index = 0;
  bool _isShowingCallbackButtons = false;
  bool closing_ = false;
  RoutineHandle typing_;
};

/// Opens the talk of `speaker` with `lines`; `setup` runs once the box exists, before the first letter.
void OpenHostDialogue(const std::string& speaker, std::vector<DialogueLine> lines,
                      std::function<void(HostDialogueBox&)> setup);

}  // namespace Vantor::Kelvaro::Metaverse
