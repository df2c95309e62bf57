#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Control.h"

namespace Engine {

/// One line that can be typed into, always shown as plain text. A press gives it the focus; a press elsewhere, the
/// submit key, the back key or disabling it ends the editing. `Ui::Field` builds one.
class TextField : public Control {
 public:
  TextField() { pressedScale = 1; }

  /// The field being edited, if any.
  static Ref<TextField> Focused();

  const std::string& Text() const { return text_; }
  /// Keeps only what could have been typed, and fires `onChanged` if that is a change.
  void SetText(const std::string& text);
  void SetTextSilently(const std::string& text);

  bool IsFocused() const { return Focused().Get() == this; }
  void Focus();
  /// Fires `onEndEdit` if the field had the focus.
  void EndEditing();

  void OnPress(const PointerEvent& event) override;

  /// In characters; 0 for none.
  int characterLimit = 0;
  bool digitsOnly = false;
  /// Shows a dot for each character.
  bool masked = false;

  /// Stretched evenly over its parent, in which it slides sideways to keep the caret in sight.
  Ref<Label> label;
  /// Shown while the text is empty. May be empty.
  Ref<Label> placeholder;
  /// A child of the label's object. May be empty.
  Ref<Graphic> caret;

  Signal<> onFocus;
  /// The submit key fires `onSubmit` and then `onEndEdit`.
  Signal<std::string> onChanged, onSubmit, onEndEdit;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnLateUpdate() override { Show(); }
  void OnDisable() override;

 private:
  /// What may be added of `text`, when the field holds `used` characters.
  std::u32string Accepted(const std::string& text, size_t used) const;
  void Edit();
  void MoveCaret(int character);
  void Show();

  std::string text_;
  int caretAt_ = 0;
  double caretMovedAt_ = 0;
};

}  // namespace Engine
