/*
 * Edits one line of text from the keyboard, in at most one focused field at a time, which all
 * fields share through `focused`. `OnUpdate` applies the keys through `Edit`, and `Show` later in
 * the frame brings the label, placeholder and caret into line. The text is kept as UTF-8 while the
 * caret counts characters, so an edit decodes, changes and encodes again.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr float BLINK_PERIOD = 1;
constexpr char32_t MASK = U'•';

Ref<TextField> focused;

bool IsControlCode(char32_t code) { return code < ' ' || (code >= 0x7F && code < 0xA0); }

}  // namespace

Ref<TextField> TextField::Focused() { return focused; }

std::u32string TextField::Accepted(const std::string& text, size_t used) const {
  std::u32string characters = Utf8::Decode(text);
  std::erase_if(characters, [this](char32_t c) { return digitsOnly ? c < '0' || c > '9' : IsControlCode(c); });
  if (characterLimit <= 0) return characters;
  // A field that is already over the limit has room for 0, since a negative count would turn into
  // a huge one. A limit of 5 with 3 used leaves 2.
  return characters.substr(0, std::max(characterLimit - static_cast<int>(used), 0));
}

void TextField::SetText(const std::string& text) {
  const std::string before = text_;
  SetTextSilently(text);
  if (text_ != before) onChanged.Emit(text_);
}

void TextField::SetTextSilently(const std::string& text) {
  const std::u32string characters = Accepted(text, 0);
  const std::string accepted = Utf8::Encode(characters);
  if (std::exchange(text_, accepted) != accepted) MoveCaret(characters.size());
  Show();
}

void TextField::Focus() {
  if (IsFocused() || !IsInteractable()) return;
  // The other field fires its `onEndEdit` before this one takes the focus.
  if (focused) focused->EndEditing();
  focused = this;
  // There are never fewer bytes than characters, so the clamp in `MoveCaret` puts the caret at the
  // end.
  MoveCaret(text_.size());
  onFocus.Emit();
}

void TextField::EndEditing() {
  if (!IsFocused()) return;
  // Cleared before the signal, so a handler that calls `EndEditing` again does not fire it twice.
  focused = nullptr;
  onEndEdit.Emit(text_);
}

void TextField::OnPress(const PointerEvent& event) {
  Control::OnPress(event);
  if (!IsFocused()) return Focus();
  const std::optional<Vec2> point = label ? ScreenToLocal(label->Object(), event.position) : std::nullopt;
  if (!point) return;
  const auto distance = [&](int character) { return std::abs(label->CaretPosition(character).x - point->x); };
  int nearest = 0;
  // There is one caret place more than there are characters. Of two equally near, the later wins.
  for (int i = 1; i <= label->CharacterCount(); ++i) nearest = distance(i) <= distance(nearest) ? i : nearest;
  MoveCaret(nearest);
}

void TextField::OnWake() {
  Pointer::onAnyPress.Connect(this, [this](Node pressed) {
    if (pressed != Object() && Object().IsRunning()) EndEditing();
  });
  Show();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void TextField::OnUpdate() {
  if (!IsFocused()) return;
  if (!IsInteractable() || Input::WasPressed(Key::Back)) return EndEditing();
  Edit();
  if (Input::WasPressed(Key::Submit)) {
    onSubmit.Emit(text_);
    EndEditing();
  }
}

void TextField::Edit() {
  const int step = Input::WasPressed(Key::Right) - Input::WasPressed(Key::Left);
  if (step != 0) MoveCaret(caretAt_ + step);

  std::u32string characters = Utf8::Decode(text_);
  const bool erases = Input::WasPressed(Key::Backspace) && caretAt_ > 0;
  if (erases) characters.erase(--caretAt_, 1);
  // The room is counted after the erasure, so a full field can lose one character and gain another
  // in the same frame.
  const std::u32string typed = Accepted(Input::TypedText(), characters.size());
  if (!erases && typed.empty()) return;

  text_ = Utf8::Encode(characters.insert(caretAt_, typed));
  MoveCaret(caretAt_ + typed.size());
  onChanged.Emit(text_);
}

void TextField::MoveCaret(int character) {
  caretAt_ = std::clamp<int>(character, 0, Utf8::Decode(text_).size());
  caretMovedAt_ = Time::UnscaledNow();
}

void TextField::Show() {
  if (placeholder) placeholder->SetEnabled(text_.empty());
  if (!label) return;
  label->plain = true;
  label->wrap = false;
  label->text = masked ? Utf8::Encode(std::u32string(Utf8::Decode(text_).size(), MASK)) : text_;
  // Counting from the last move keeps the caret lit for half a second after each one.
  if (caret) caret->SetEnabled(IsFocused() && Wrap(Time::UnscaledNow() - caretMovedAt_, BLINK_PERIOD) < 0.5f);
  if (!IsLive()) return;

  // A text that is too long slides just enough to show the caret, or its beginning when there is none.
  const Node node = label->Object();
  const Rect box = node.LocalRect();
  const Vec2 point = label->CaretPosition(IsFocused() ? caretAt_ : 0);
  const float kept = IsFocused() && label->IsClipped() ? node.AnchoredPosition().x : 0;
  // In a box from -100 to 100, a caret at 150 gives min(0, -50) = -50, which brings it to the
  // right edge. Moved back to -80, it gives max(-50, -20) = -20, the left edge.
  const float slide = std::max(std::min(kept, box.max.x - point.x), box.min.x - point.x);
  node.SetAnchoredPosition({slide, node.AnchoredPosition().y});
  if (caret) caret->Object().SetPosition(point);
}

}  // namespace Engine
