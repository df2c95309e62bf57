/*
 * Builds a talk box from UI nodes and walks it through a list of lines. `OpenHostDialogue` builds,
 * lets `setup` connect, then calls `Show`, which starts `Type` as a routine; when the letters are
 * out, `ShowButtons` brings the arrow or the answers. A tap goes through `NextButton`, which
 * either completes the text or calls `Next`, and after the last line the box emits its signal and
 * destroys `_root`. The file-wide `open` pointer holds the newest box, so a second talk replaces
 * the first.
 */
#include "world/games/HostDialogue.h"

#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

HostDialogueBox* open = nullptr;

constexpr Vec2 PANEL{2250, 420};

/// The box: the speaker's name on a tag over a cream panel at the bottom, the typed text, the answers under it.
HostDialogueBox& BuildBox(const std::string& speaker) {
  const Node root = Node::Create("HostDialogueBox");
  const Node canvas = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::DIALOG});
  Ui::Fill(canvas.AddChild("Shade").Stretch(), Color::Hex(0x2A1A4A, 0.25f));
  const Node panel = canvas.AddChild("Panel").Place(Anchor::BOTTOM, {0, 330}, PANEL);
  auto& box = panel.Add<HostDialogueBox>();
  box._root = root;
  Kit::Rounded(panel, PANEL + Vec2(24), Kit::INK, 84).SetName("Rim").Stretch(Insets::All(-12));
  Kit::Rounded(panel, PANEL, Kit::PAPER, 72).SetName("Plate").Stretch();
  const auto tag = Kit::Tag(panel, {.text = speaker, .color = Kit::ORANGE, .size = {420, 110}});
  tag.At(Anchor::TOP_LEFT, {300, 30});
  auto text = Kit::Text(panel, "", 72, Kit::INK, Align::Left);
  text.Stretch({.left = 100, .top = 95, .right = 100, .bottom = 200});
  text->plain = true;
  box._textMesh = text;
  box._buttonsParent = Layout::Row(panel, {.spacing = 60}).Place(Anchor::BOTTOM, {0, 20}, {PANEL.x, 170});
  box._nextArrow = Kit::Icon(panel, "play", 90, Kit::VIOLET).At(Anchor::BOTTOM_RIGHT, {-90, 70});
  Tween::Scale(box._nextArrow, 1.2f, 0.45f).PingPong();
  panel.SetScale(0.9f);
  Tween::Scale(panel, 1.0f, 0.25f).Ease(Ease::OutBack);
  return box;
}

}  // namespace

HostDialogueBox* HostDialogueBox::Instance() { return open; }

void HostDialogueBox::OnLateUpdate() {
  // As wide as it may be, within the screen's edges.
  const float width = std::min(PANEL.x, Object().Parent().LocalRect().Size().x - 160);
  // The half-unit tolerance stops a new placement on every frame. A parent 1920 wide gives 1760,
  // one 2560 wide is capped at 2250; a parent with no size yet is passed over.
  if (width > 0 && std::abs(Object().LocalRect().Size().x - width) > 0.5f) {
    Object().Place(Anchor::BOTTOM, {0, 330}, {width, PANEL.y});
  }
}

void HostDialogueBox::OnWake() {
  if (open && open != this) Destroy(open->_root);
  open = this;
}

void HostDialogueBox::OnDestroy() {
  // A replaced box may be destroyed after its successor has registered, so it clears the pointer
  // only if it is still its own.
  if (open == this) open = nullptr;
}

void HostDialogueBox::Show(std::vector<DialogueLine> lines) {
  _dialogues = std::move(lines);
  _index = 0;
  if (_dialogues.empty()) return;
  typing_ = StartRoutine(Type(_dialogues[0]));
}

// The line is taken by value because the routine outlives the call and keeps its own copy between
// waits.
Routine HostDialogueBox::Type(DialogueLine line) {
  ClearButtons();
  _textMesh->text.clear();
  _nextArrow.SetActive(false);
  // Letter by letter, a whole character at a time.
  for (size_t i = 0; i < line.Message.size();) {
    // The lead byte of a UTF-8 character gives its length: "ã" is C3 A3, and C3 falls in the range
    // for 2, so both bytes are added together.
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(line.Message[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    _textMesh->text += line.Message.substr(i, length);
    i += length;
    co_await Seconds(_textSpeed);
  }
  ShowButtons();
}

bool HostDialogueBox::IsShownWhole() const { return _textMesh->text == Current().Message; }

void HostDialogueBox::ShowButtons() {
  // Both the end of typing and a tap lead here; the flag keeps the answers from being added twice
  // until `ClearButtons` resets it.
  if (_isShowingCallbackButtons) return;
  _isShowingCallbackButtons = true;
  _nextArrow.SetActive(Current().Callbacks.empty());
  for (const DialogueAnswer& answer : Current().Callbacks) {
    const Color colour = answer.Color.a == 0 ? WHITE : answer.Color;
    auto button = Kit::Button(_buttonsParent, {.text = answer.Name, .color = colour, .size = {480, 150}});
    button.SetName("Answer_" + answer.Name);
    button->onClick.Connect(*this, [callback = answer.CallBack] {
      if (callback) callback();
    });
  }
  Layout::Rebuild(_buttonsParent);
}

void HostDialogueBox::ClearButtons() {
  for (const Node child : _buttonsParent.Children()) Destroy(child);
  _isShowingCallbackButtons = false;
}

void HostDialogueBox::NextButton() {
  if (closing_ || _dialogues.empty()) return;
  const bool whole = IsShownWhole();
  const bool asks = !Current().Callbacks.empty();
  if (whole && asks) return;
  if (whole) {
    Next();
    return;
  }
  // Stopped before the text is filled in, or the routine would go on adding letters after the
  // whole message.
  typing_.Stop();
  _textMesh->text = Current().Message;
  ShowButtons();
}

void HostDialogueBox::Next() {
  if (closing_) return;
  if (_index + 1 < static_cast<int>(_dialogues.size())) {
    ++_index;
    typing_.Stop();
    typing_ = StartRoutine(Type(_dialogues[_index]));
    return;
  }
  // Set before the signal, so that a handler or a tap that calls `Next` again cannot emit it
  // twice.
  closing_ = true;
  OnDialogueEnd.Emit();
  After(Seconds(0.01f), [this] { Destroy(_root); });
}

void HostDialogueBox::Finish() {
  closing_ = true;
  if (open == this) open = nullptr;
  Destroy(_root);
}

void OpenHostDialogue(const std::string& speaker, std::vector<DialogueLine> lines,
                      std::function<void(HostDialogueBox&)> setup) {
  HostDialogueBox& box = BuildBox(speaker);
  if (setup) setup(box);
  box.Show(std::move(lines));
}

}  // namespace Vantor::Kelvaro::Metaverse
