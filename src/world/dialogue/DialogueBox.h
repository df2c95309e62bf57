// The one box in which the world's characters talk: the speaker's head, a line that types itself, and the answer
// buttons of a line that asks something. While it is open the avatar stands still and the display is hidden.
//
//   DialogueBox::ShowDialogue(lines, [this](DialogueBox& box) {
//     box.OnDialogueEnd.Connect(*this, &Guide::StartQuest);
//     box.SetHead(_bodyParts);
//   });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class CharacterBodyParts;
class CharacterHeadUI;

struct DialogueCallback {
  std::string Name;
  std::function<void()> CallBack;
  /// Alpha 0 stands for white.
  Engine::Color Color = WHITE;
};

struct Dialogue {
  std::string Message;
  std::vector<DialogueCallback> Callbacks;
};

class DialogueButton : public Component {
 public:
  void SetText(const std::string& text, std::function<void()> callback);
  void SetColor(Color color);
  void Callback();

  Ref<Label> _text;
  Ref<Button> _button;
  Ref<Image> _background;

 private:
  std::function<void()> _callback;
};

class DialogueBox : public Component {
 public:
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the rest of the world's code knows it by.
  static constexpr char _AddressablePath[] = "DialogueBox";
  static constexpr char DIALOGUE_BUTTON[] = "World/DialogueButton";

  /// Opens a box for the lines; `setup` runs once it exists, before the first letter. Refused while another box
  /// loads or shows.
  static void ShowDialogue(std::vector<Dialogue> lines, std::function<void(DialogueBox&)> setup = {});
  static bool IsOpenOrLoading() { return Instance || _loading; }

  void Show(std::vector<Dialogue> lines);
  void StartDialogue();
  void NextButton();
  /// The next line, or, after the last, the end event once and the box's close.
  void Next();
  /// Closes at once, without the end event.
  void Finish();
  void SetHead(CharacterBodyParts* bodyParts);
  int Index() const { return _index; }
  const std::string& Shown() const { return _textMesh->text; }

  static inline Ref<DialogueBox> Instance;
  Signal<> OnDialogueEnd;

  Ref<Label> _textMesh;
  float _textSpeed = 0.03f;
  Ref<CharacterHeadUI> _head;
  Node _buttonsParent;

 protected:
  void OnDestroy() override;

 private:
  Routine TypeLine();
  void ShowCallbackButtons();
  void ClearButtons();
  bool LineShownWhole() const;
  void Lock(bool locked);

  std::vector<Dialogue> _dialogues;
  int _index = 0;
  bool _isShowingCallbackButtons = false;
  bool _ending = false;
  bool _locked = false;
  RoutineHandle _typing;
  static inline bool _loading = false;
};

/// A character's one fixed conversation.
class DialogueNPC : public Component {
 public:
  void ShowDialogue();
  void ShowDialogue(CharacterBodyParts* head);
  void NextDialogue();
  void FinishDialogue();

  std::vector<Dialogue> _dialogues;
  /// Raised when the conversation ends by its last line.
  Signal<> OnFinishDialogue;
  CharacterBodyParts* head = nullptr;
};

/// The box and its button's templates.
void RegisterDialogue();

}  // namespace Vantor::Kelvaro::Metaverse
