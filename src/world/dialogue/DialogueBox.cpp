/*
 * Opens, types and closes the talk box, and builds its two templates in code. The static
 * ShowDialogue loads the template, locks avatar and display, hands over the lines and runs the
 * caller's setup; after a short delay StartDialogue starts TypeLine, the routine that spells out
 * the line at _index and then shows its answers. Taps arrive at NextButton, which completes a
 * half-typed line or moves on through Next. Instance and _loading together make ShowDialogue
 * refuse a second box, and OnDestroy gives back Instance, the portrait's camera and the lock.
 */
#include "world/dialogue/DialogueBox.h"

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/render/Camera.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Layout.h"
#include "framework/content/AddressableLoader.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/hud/UISceneManager.h"
#include "world/people/NPC.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::Addressables::ObjectTemplate;
namespace AddressableLoader = Marrek::Addressables::AddressableLoader;

/// Where the portrait's camera stands before a figure's face, in the figure's own space.
constexpr Vec3 FACE{0, 3.3f, 0};
constexpr Vec3 LENS{0, 3.4f, 4.2f};

void BuildDialogueButton(Node root) {
  root.SetSize({440, 160});
  auto& button = root.Add<DialogueButton>();
  const auto made = Kit::Button(root, {.text = " ", .color = Kit::GREEN, .size = {420, 150}});
  button._button = made;
  button._background = made->Object().Get<Image>();
  button._text = made->Object().Find("Text").Get<Label>();
}

void BuildDialogueBox(Node root) {
  auto& box = root.Add<DialogueBox>();
  const Node canvas = Ui::Screen(root, "DialogueCanvas", {.sortingOrder = Kit::Order::DIALOG});
  // The whole screen passes the line on, so that a tap anywhere moves the talk along.
  auto tap = Ui::Fill(canvas.AddChild("TapArea").Stretch(), Color::Hex(0x1E1240).WithAlpha(0.25f));
  tap.Add<Button>().onClick.Connect(box, &DialogueBox::NextButton);

  // As wide as the screen allows, up to the width of a wide phone.
  const Node panel = Kit::Card(canvas, {2300, 560}).SetName("Panel");
  // The anchors span the canvas, so the -200 is a margin and replaces the card's 2300: on a canvas
  // 2000 wide the panel is 1800 wide.
  panel.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({-200, 560}).SetAnchoredPosition({0, 50});
  // The speaker's head in a ring.
  const auto ring = Kit::Rounded(panel, {400, 400}, Kit::VIOLET, 200).At(Anchor::LEFT, {250, 70});
  auto& head = ring->Object().AddChild("Head").Add<CharacterHeadUI>();
  // A round window on the film, as the ring around it.
  const Node window = Kit::Rounded(ring, {360, 360}, WHITE, 180).SetName("Window")->Object();
  // Cuts the square film to the window's shape. A corner radius of 180 is half the side of 360,
  // which makes a circle, and it leaves 40 of the ring's 400 as a rim.
  window.Add<Mask>().showImage = true;
  const Node portrait = window.AddChild("Portrait").Place(Anchor::CENTER, {0, 0}, {360, 360});
  head._raw = portrait.Add<RawImage>();
  box._head = head;

  auto line = Kit::Text(panel, "", 76, Kit::INK, Align::Left).Stretch({480, 70, 110, 220});
  line.SetName("Line");
  box._textMesh = line;
  box._buttonsParent = Engine::Layout::Row(panel, {.spacing = 40});
  box._buttonsParent.Place(Anchor::BOTTOM, {200, 110}, {1200, 160});
  // A sign that a tap moves on.
  Kit::Icon(panel, "next", 80, Kit::VIOLET).At(Anchor::BOTTOM_RIGHT, {-80, 70});
}

}  // namespace

// ---- The box -------------------------------------------------------------------------------------------------------

void DialogueBox::ShowDialogue(std::vector<Dialogue> lines, std::function<void(DialogueBox&)> setup) {
  // _loading covers the wait for the template, Instance the time from then until the box is
  // destroyed. A refused call drops its lines and never runs its setup.
  if (IsOpenOrLoading()) return;
  _loading = true;
  // The callback below is a const lambda; through the shared holder it can still move the lines
  // out.
  auto shared = std::make_shared<std::pair<std::vector<Dialogue>, std::function<void(DialogueBox&)>>>(std::move(lines),
                                                                                                      std::move(setup));
  AddressableLoader::LoadAssetReference<ObjectTemplate>(
      _AddressablePath,
      Callback<ObjectTemplate>(Owner::Forever(),
                               [shared](ObjectTemplate made) {
                                 // Reset first: if the template carries no DialogueBox, Instance
                                 // stays unset and a later call can load again.
                                 _loading = false;
                                 const Node object = made.Instantiate();
                                 const Ref<DialogueBox> box = object.Get<DialogueBox>();
                                 if (!box) {
                                   Destroy(object);
                                   throw std::runtime_error("Could not Instantiate Dialogue");
                                 }
                                 Instance = box;
                                 box->Lock(true);
                                 // Show only stores the lines and waits 0.1 s, which is why the
                                 // setup on the next line can still connect to the end event and
                                 // set the head before typing begins.
                                 box->Show(std::move(shared->first));
                                 if (shared->second) shared->second(*box);
                               }),
      Action(Owner::Forever(), [] {
        _loading = false;
        Log::Error("Could not load Dialogue from Addressables");
      }));
}

// Player and display are each skipped when absent, but _locked is recorded regardless, so that
// OnDestroy makes the matching release.
void DialogueBox::Lock(bool locked) {
  _locked = locked;
  if (Player::Local) Player::Local->SetPlayerState(locked ? PlayerState::STOP : PlayerState::MOVING);
  if (!UISceneManager::Instance) return;
  if (locked) {
    UISceneManager::Instance->HideScreens();
  } else {
    UISceneManager::Instance->ShowScreens();
  }
}

void DialogueBox::Show(std::vector<Dialogue> lines) {
  _dialogues = std::move(lines);
  After(Seconds(0.1f), [this] { StartDialogue(); });
}

void DialogueBox::StartDialogue() {
  if (_dialogues.empty()) return;
  _index = 0;
  _typing.Stop();
  _typing = StartRoutine(TypeLine());
}

// Types into the label letter by letter. The message is held by reference across the waits, so the
// lines have to stay in place while this runs.
Routine DialogueBox::TypeLine() {
  ClearButtons();
  _textMesh->text.clear();
  const std::string& message = _dialogues[_index].Message;
  // A letter is a code point, however many bytes it takes.
  for (const char32_t letter : Utf8::Decode(message)) {
    // At the default speed "Olá" takes three steps of 0.03 s, though it has four bytes; going by
    // bytes would show half of the last letter.
    _textMesh->text += Utf8::Encode(std::u32string_view(&letter, 1));
    co_await Seconds(_textSpeed);
  }
  ShowCallbackButtons();
}

// Compares the texts instead of keeping a flag, so it holds whether the routine or a tap completed
// the line. An empty message counts as whole from the start.
bool DialogueBox::LineShownWhole() const {
  return !_dialogues.empty() && _textMesh->text == _dialogues[_index].Message;
}

// Both the routine's end and a tap lead here; the flag keeps the answers from being added twice,
// until ClearButtons resets it for the next line.
void DialogueBox::ShowCallbackButtons() {
  if (_isShowingCallbackButtons || _dialogues.empty()) return;
  _isShowingCallbackButtons = true;
  for (const DialogueCallback& answer : _dialogues[_index].Callbacks) {
    const Ref<DialogueButton> button = Instantiate(DIALOGUE_BUTTON, _buttonsParent).Get<DialogueButton>();
    button->SetText(answer.Name, answer.CallBack);
    button->SetColor(answer.Color);
  }
  Engine::Layout::Rebuild(_buttonsParent);
}

void DialogueBox::ClearButtons() {
  for (const Node& child : _buttonsParent.Children()) DestroyNow(child);
  _isShowingCallbackButtons = false;
}

void DialogueBox::NextButton() {
  if (_ending || _dialogues.empty()) return;
  const bool hasAnswers = !_dialogues[_index].Callbacks.empty();
  if (LineShownWhole()) {
    // A line with answers ignores further taps: the chosen answer's own callback has to call Next
    // or Finish.
    if (!hasAnswers) Next();
    return;
  }
  // Stopped before the text is set, or the routine would append its remaining letters to the whole
  // line.
  _typing.Stop();
  if (hasAnswers) ShowCallbackButtons();
  _textMesh->text = _dialogues[_index].Message;
}

void DialogueBox::Next() {
  // The end has been raised: the box only waits to go.
  if (_ending) return;
  // Of three lines, index 1 still moves on (2 < 3), while index 2 falls through to the end.
  if (_index + 1 < int(_dialogues.size())) {
    ++_index;
    _textMesh->text.clear();
    _typing.Stop();
    _typing = StartRoutine(TypeLine());
    return;
  }
  // Set before the event, so that a listener calling Next returns at the guard above and the event
  // isn't raised twice. Instance still holds this box during the event, so a ShowDialogue from a
  // listener is refused.
  _ending = true;
  OnDialogueEnd.Emit();
  const Node object = Object();
  After(Seconds(0.01f), [object] { Engine::Destroy(object); });
}

void DialogueBox::Finish() { Engine::Destroy(Object()); }

void DialogueBox::SetHead(CharacterBodyParts* bodyParts) {
  if (!_head || !bodyParts) return;
  _head->Set(*bodyParts);
  // The portrait films the speaker's own face, in front of the character that the figure stands in.
  const Node figure = bodyParts->Object().Parent() ? bodyParts->Object().Parent() : bodyParts->Object();
  // A figure that already has a portrait camera keeps it; it is only aimed and connected anew.
  Node lens = figure.Find("PortraitCamera");
  if (!lens) {
    lens = figure.AddChild("PortraitCamera").SetPosition(LENS);
    auto& camera = lens.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 30;
    camera.background = Color::Hex(0xBFA8FF);
  }
  // In the figure's space this is (0, -0.1, -4.2) for a new camera: back toward the face and
  // slightly down.
  const Vec3 toward = figure.ToWorld(FACE) - lens.WorldPosition();
  lens.SetWorldOrientation(glm::quatLookAtLH(glm::normalize(toward), Vec3(0, 1, 0)));
  const Ref<Camera> camera = lens.Get<Camera>();
  _head->_camera = camera;
  camera->target = _head->_texture;
  camera->SetEnabled(true);
}

void DialogueBox::OnDestroy() {
  // Only the box that Instance names may clear it.
  if (Instance.Get() == this) Instance = nullptr;
  OnDialogueEnd.Clear();
  _ending = true;
  // The scene may be going with the box: only what is still there is given back.
  if (_head && _head->_camera) Engine::Destroy(_head->_camera->Object());
  if (_locked) Lock(false);
}

// ---- Its buttons ---------------------------------------------------------------------------------------------------

void DialogueButton::SetText(const std::string& text, std::function<void()> callback) {
  if (_text) _text->text = text;
  _callback = std::move(callback);
  if (_button) _button->onClick.Connect(*this, &DialogueButton::Callback);
  Engine::Layout::Rebuild(Object());
}

void DialogueButton::SetColor(Color color) {
  if (!_background) return;
  // Replaces the template's green for every answer, as an answer without a colour of its own is
  // white.
  _background->color = color.a == 0 ? WHITE : color;
}

void DialogueButton::Callback() {
  if (_callback) _callback();
}

// ---- A character's conversation ------------------------------------------------------------------------------------

void DialogueNPC::ShowDialogue() {
  const Ref<NPC> npc = Object().Get<NPC>();
  // Without an NPC on this object the head field is used; if that is null too, SetHead leaves the
  // portrait alone.
  ShowDialogue(npc ? npc->GetBodyParts() : head);
}

void DialogueNPC::ShowDialogue(CharacterBodyParts* bodyParts) {
  // The setup runs only after loading, so this component and the body parts must last until then.
  // If the box is refused, nothing is connected and OnFinishDialogue isn't raised for this call.
  DialogueBox::ShowDialogue(_dialogues, [this, bodyParts](DialogueBox& box) {
    box.OnDialogueEnd.Connect(*this, [this] { OnFinishDialogue.Emit(); });
    box.SetHead(bodyParts);
  });
}

void DialogueNPC::NextDialogue() {
  if (DialogueBox::Instance) DialogueBox::Instance->Next();
}

void DialogueNPC::FinishDialogue() {
  if (DialogueBox::Instance) DialogueBox::Instance->Finish();
}

void RegisterDialogue() {
  // The keys are the ones by which ShowDialogue loads the box and ShowCallbackButtons makes its
  // buttons.
  Templates::Register(DialogueBox::_AddressablePath, BuildDialogueBox);
  Templates::Register(DialogueBox::DIALOGUE_BUTTON, BuildDialogueButton);
}

}  // namespace Vantor::Kelvaro::Metaverse
