/*
 * Carries a tap on the emote panel to the local avatar, and a phrase on to every peer. A phrase
 * button asks MessageSystem for the registered MessageDisplay, which writes the phrase's index to
 * a networked number; the change starts ShowBubble, and the owner sets the number back to -1 when
 * the bubble has gone. A dance button goes through DanceSystem to the registered PlayerAnimations.
 * BuildInteractionPanel lays out the panel and its templates, InteractionPanel::OnWake fills it
 * with buttons from the shared lists, and its Back lowers it after a choice, a step or a jump.
 */
#include "world/emotes/Emotes.h"

#include "app/catalogue/UnlockMethods.h"
#include "app/profile/Profile.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Billboard.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/input/PlayerMovementInput.h"

namespace Vantor::Kelvaro::Metaverse {

// ---- Assets --------------------------------------------------------------------------------------------------------

const MessagesList& MessagesList::Shared() {
  // Places count from 0, so 3 is "Que legal!". A phrase inserted in the middle shifts those after
  // it, and peers with differing lists would show different phrases; adding at the end keeps the
  // old places. All of these stay for the default 2.5 s.
  static const MessagesList list{{{"Oi!"},
                                  {"Tudo bem?"},
                                  {"Vamos brincar?"},
                                  {"Que legal!"},
                                  {"Obrigado!"},
                                  {"Você é demais!"},
                                  {"Vem comigo!"},
                                  {"Adorei sua roupa!"},
                                  {"Vamos dançar?"},
                                  {"Parabéns!"},
                                  {"Somos amigos!"},
                                  {"Tchau, até logo!"}}};
  return list;
}

const Message* MessagesList::GetMessage(int index) const {
  // The index may come from another peer, so both ends are checked. The pointer returned leads
  // into the list itself and lasts as long as its entry.
  if (index < 0 || index >= int(_messages.size())) return nullptr;
  return &_messages[index];
}

// Matches by text alone, ignoring the duration; of two equal texts the first one's place is
// returned.
int MessagesList::GetMessageIndex(const Message& message) const {
  for (size_t i = 0; i < _messages.size(); ++i) {
    if (_messages[i].Text == message.Text) return int(i);
  }
  return -1;
}

MessageSystem& MessageSystem::Shared() {
  static MessageSystem system;
  return system;
}

Ref<MessageDisplay> MessageSystem::Display() const {
  // A despawned avatar's display may outlive its session for a moment: it is no longer the child's.
  return _messageDisplay && _messageDisplay->IsSpawned() ? _messageDisplay : nullptr;
}

void MessageSystem::ShowMessage(const Message& message) {
  if (const Ref<MessageDisplay> display = Display()) display->ShowMessage(message);
}

void MessageSystem::SetMessageDisplay(MessageDisplay* display) { _messageDisplay = display; }

DanceSystem& DanceSystem::Shared() {
  static DanceSystem system;
  return system;
}

void DanceSystem::Dance(int danceIndex) {
  // Nothing is played before the animations have registered, or once their avatar has despawned.
  if (!_playerAnimations || !_playerAnimations->_player || !_playerAnimations->_player->IsSpawned()) return;
  _playerAnimations->Dance(danceIndex);
}

void DanceSystem::SetPlayerAnimations(PlayerAnimations* animations) { _playerAnimations = animations; }

const DanceDataList& DanceDataList::Shared() {
  static const DanceDataList list{
      {{"World/Hud/Dance1", 0}, {"World/Hud/Dance2", 1}, {"World/Hud/Dance3", 2}, {"World/Hud/Dance4", 3}}};
  return list;
}

bool DanceProviderSO::IsUnlocked(const Dance& dance) {
  // The profile is asked only about the remaining unlock methods, by product.
  return dance.UnlockMethod == PackageUnlockMethod::free || dance.UnlockMethod == PackageUnlockMethod::inapp ||
         Profile::IsUnlocked(dance.ProductID);
}

std::vector<Dance> DanceProviderSO::GetUnlockedDances() const {
  std::vector<Dance> found;
  for (const Dance& dance : _dances) {
    // A dance that isn't available is in neither this list nor the locked one, so the two together
    // can be shorter than GetAllDances.
    if (dance.Available && IsUnlocked(dance)) found.push_back(dance);
  }
  return found;
}

std::vector<Dance> DanceProviderSO::GetLockedDances() const {
  std::vector<Dance> found;
  for (const Dance& dance : _dances) {
    if (dance.Available && !IsUnlocked(dance)) found.push_back(dance);
  }
  return found;
}

// ---- The bubble ----------------------------------------------------------------------------------------------------

void MessageDisplay::Spawned() {
  // Runs for every avatar, the other children's too. Ownership is asked only once the entity is
  // valid, and only the child's own display registers; otherwise phrases would be sent to somebody
  // else's avatar.
  NetEntityExtension::WaitUntilIsValid(*this, [this] {
    if (IsMine()) MessageSystem::Shared().SetMessageDisplay(this);
  });
}

void MessageDisplay::ShowMessage(const Message& message) {
  if (_showingMessage || !IsMine()) return;
  // Only the number is written here; the bubble comes from its change handler. A phrase that isn't
  // in the list gives -1, the value for none, and so raises no bubble.
  _messageIndex = int16_t(_messagesList->GetMessageIndex(message));
}

void MessageDisplay::OnMessageChanged() {
  const int index = _messageIndex.Get();
  // The owner's reset after each bubble arrives here as well and must not start another.
  if (index == -1) return;
  // A peer's number outside the list shows nothing.
  const Message* message = _messagesList->GetMessage(index);
  if (!message) return;
  // The routine keeps a reference to the phrase across its waits, so it is given the list's own
  // entry and not a local copy.
  StartRoutine(ShowBubble(*message));
}

Routine MessageDisplay::ShowBubble(const Message& message) {
  // Set on each peer for its own copy of the avatar; on the owner it makes ShowMessage drop new
  // phrases until the bubble has gone.
  _showingMessage = true;
  Node body;
  // Built whole before it wakes, so that its canvas is a world one from the start.
  const Node bubble = Build(Object(), "MessageBubble", [&](Node made) {
    // The scale turns canvas units into world units: a balloon 1000 wide becomes 6 units wide.
    made.SetPosition({0, HEIGHT, 0}).SetScale(Vec3(0.006f));
    made.Add<Canvas>().mode = CanvasMode::World;
    made.Add<Billboard>().upright = true;
    body = made.AddChild("Body").Place(Anchor::CENTER, {0, 0}, {1000, 260});
    Kit::Pill(body, {1000, 260}, WHITE).SetName("Balloon");
    Ui::Picture(body, "Kit/Circle", {90, 90}).At(Anchor::BOTTOM, {-120, -30})->color = WHITE;
    const auto text = Kit::Text(body, message.Text, 96, Kit::INK);
    text.Place(Anchor::CENTER, {0, 0}, {940, 220});
    text->plain = true;
  });
  // Only the body is scaled from 0 to 1, so the 0.006 on the bubble above it stays untouched. This
  // tween isn't awaited, hence the wait below includes its time: 0.15 + 2.5 s, then 0.15 s to
  // shrink, 2.8 s in all for a default phrase.
  Tween::Scale(body, 1, APPEAR_SECONDS).From(0).Ease(Ease::OutBack);
  co_await Seconds(APPEAR_SECONDS + message.Duration);
  co_await Tween::Scale(body, 0, APPEAR_SECONDS).Ease(Ease::InBack);
  Destroy(bubble);
  _showingMessage = false;
  // Back to none on the owner, which the others ignore: the next phrase, the same one too, is a change again.
  if (IsMine()) _messageIndex = -1;
}

// ---- The panel -----------------------------------------------------------------------------------------------------

void InteractionButtonDance::Setup(InteractionPanel* manager, const std::string& sprite, int index) {
  _manager = manager;
  _index = index;
  if (_icon) _icon->sprite = Assets::LoadSprite(sprite);
}

// Back switches the row of buttons off and GoToDance switches it on again, which clears the
// highlight left by the last choice.
void InteractionButtonDance::OnEnable() {
  if (_selectedFeedback) _selectedFeedback.SetActive(false);
}

void InteractionButtonDance::Selected() {
  // Stays lit while the panel slides away; OnEnable puts it out the next time.
  if (_selectedFeedback) _selectedFeedback.SetActive(true);
  DanceSystem::Shared().Dance(_index);
  if (_manager) _manager->Back();
}

void MessageDeliverer::SetMessage(const Message& message, std::function<void()> deliverCallback) {
  _message = message;
  _deliverCallback = std::move(deliverCallback);
  if (_textMesh) _textMesh->text = message.Text;
}

void MessageDeliverer::DeliverMessage() {
  const Ref<MessageDisplay> display = MessageSystem::Shared().Display();
  // Before the avatar has registered, nothing happens and the panel stays.
  if (!display) return;
  // The display may drop the phrase because a bubble still shows; the callback runs, and the panel
  // closes, all the same.
  display->ShowMessage(_message);
  if (_deliverCallback) _deliverCallback();
}

// Adds one button per phrase without removing earlier ones, so it is meant to be called once, as
// OnWake does. Each button keeps its own copy of the callback.
void MessagesPanel::SetMessages(std::function<void()> deliverCallback) {
  if (!_messagesList || !_messageTemplate) return;
  for (size_t i = 0; i < _messagesList->_messages.size(); ++i) {
    // Even places go to the first row and odd ones to the second: 0, 2, 4 above and 1, 3, 5 below.
    const Node button = _messageTemplate(i % 2 == 0 ? _parentFirstRow : _parentSecondRow);
    if (const Ref<MessageDeliverer> deliverer = button.GetInChildren<MessageDeliverer>()) {
      deliverer->SetMessage(_messagesList->_messages[i], deliverCallback);
    }
  }
  if (_scroll) _scroll->SetNormalizedPosition(HORIZONTAL, 0);
}

bool InteractionPanel::IsMoving() {
  // No avatar, no steering.
  if (!Player::Local) return false;
  const Vec2 direction = PlayerMovementInput::Shared().GetInput().Direction;
  return direction != Vec2(0);
}

// Needs the templates, rows and lists that BuildInteractionPanel sets. Whatever is unset at this
// moment is skipped and not filled in later.
void InteractionPanel::OnWake() {
  if (_danceInfo && _buttonTemplate) {
    for (const DanceData& data : _danceInfo->DancesData) {
      const Node made = _buttonTemplate(_layoutGroup);
      if (const Ref<InteractionButtonDance> button = made.GetInChildren<InteractionButtonDance>()) {
        button->Setup(this, data.icon, data.index);
      }
    }
  }
  if (_messagePanel) _messagePanel->SetMessages([this] { Back(); });
}

void InteractionPanel::OnEnable() {
  PlayerMovementInput& input = PlayerMovementInput::Shared();
  // Walking or jumping closes the panel. OnDisable undoes both connections, so that switching the
  // panel off and on doesn't stack them.
  input.OnMoveInput.Connect(*this, &InteractionPanel::Back);
  input.OnJumpInput.Connect(*this, &InteractionPanel::Back);
}

void InteractionPanel::OnDisable() {
  PlayerMovementInput& input = PlayerMovementInput::Shared();
  input.OnMoveInput.Disconnect(*this);
  input.OnJumpInput.Disconnect(*this);
}

void InteractionPanel::Slide(Node panel, float y) {
  if (!panel) return;
  // Starts from where the panel is now, so one caught halfway turns round without a jump, and one
  // already in place stays there. Only y changes; x is kept.
  const Vec2 from = panel.AnchoredPosition();
  Tween::Value(panel, from.y, y, SLIDE_SECONDS, [panel, x = from.x](float at) {
    panel.SetAnchoredPosition({x, at});
  }).Ease(Ease::OutCubic);
}

void InteractionPanel::GoToDance() {
  // While the stick is held, the move signal calls Back, which would send the panel down again.
  if (IsMoving()) return;
  Slide(_dancesObject, DANCES_UP);
  if (_layoutGroup) _layoutGroup.SetActive(true);
}

void InteractionPanel::GoToMessages() {
  if (IsMoving()) return;
  Slide(_messagesObject, MESSAGES_UP);
}

void InteractionPanel::Back() {
  Slide(_dancesObject, DANCES_DOWN);
  Slide(_messagesObject, MESSAGES_DOWN);
  // The dance buttons are switched off only when the slide is over, so that they stay visible on
  // the way down.
  After(Seconds(SLIDE_SECONDS), [this] {
    if (_layoutGroup) _layoutGroup.SetActive(false);
  });
}

void DanceDeliverer::SetDance(const std::string& dance, int danceIndex, std::function<void()> deliverCallback) {
  if (_textMesh) _textMesh->text = dance;
  _danceIndex = danceIndex;
  _deliverCallback = std::move(deliverCallback);
}

void DanceDeliverer::DeliverDance() {
  DanceSystem::Shared().Dance(_danceIndex);
  if (_deliverCallback) _deliverCallback();
}

void DancePanel::OnStart() {
  if (!_danceTemplate) return;
  for (size_t i = 0; i < _dancesList._dances.size(); ++i) {
    const Node made = _danceTemplate(_dancesParent);
    if (const Ref<DanceDeliverer> deliverer = made.GetInChildren<DanceDeliverer>()) {
      // The place in the list is the dance index, so reordering the names changes which dance each
      // one plays. After a dance the back button's click is raised, which runs whatever is
      // connected to that button.
      deliverer->SetDance(_dancesList._dances[i], int(i), [this] {
        if (_backButton) _backButton->onClick.Emit();
      });
    }
  }
}

void UiRandomImage::OnEnable() {
  // With no pictures the image keeps the one it has.
  if (!_image || _sprites.empty()) return;
  _image->sprite = Assets::LoadSprite(_sprites[Random::Range(0, int(_sprites.size()))]);
}

// ---- Building ------------------------------------------------------------------------------------------------------

namespace {

Node DanceButton(Node parent) {
  const Node cell = parent.AddChild("DanceButton").SetSize({190, 190});
  auto& button = cell.Add<InteractionButtonDance>();
  // Made before the background, so it lies behind: 190 against 166 leaves a yellow rim of 12 on
  // each side when lit.
  button._selectedFeedback = Kit::Pill(cell, {190, 190}, Kit::YELLOW).SetName("Selected");
  Kit::Pill(cell, {166, 166}, Kit::LILAC).SetName("Background");
  button._icon = Ui::Picture(cell, "", {140, 140}).SetName("Icon");
  cell.Add<Button>().onClick.Connect(button, &InteractionButtonDance::Selected);
  return cell;
}

Node PhraseButton(Node parent) {
  const Node cell = parent.AddChild("MessageButton").SetSize({440, 120});
  Kit::Pill(cell, {440, 120}, WHITE).SetName("Balloon");
  auto& deliverer = cell.Add<MessageDeliverer>();
  // Left blank here; SetMessage writes the phrase once the button has been made.
  deliverer._textMesh = Kit::Text(cell, "", 52, Kit::INK).Place(Anchor::CENTER, {0, 0}, {410, 110});
  cell.Add<Button>().onClick.Connect(deliverer, &MessageDeliverer::DeliverMessage);
  return cell;
}

}  // namespace

void BuildInteractionPanel(Node canvas) {
  const Node root = canvas.AddChild("InteractionPanel").Place(Anchor::BOTTOM, {0, 0}, {1400, 10});
  auto& panel = root.Add<InteractionPanel>();
  panel._buttonTemplate = DanceButton;

  // The two sub-panels wait below the bottom edge.
  const Node dances = Kit::Panel(root, {4 * 210 + 80, 250}, Kit::PAPER).SetName("Dances");
  // With the pivot on the bottom edge, y is where that edge lies. At -280 the panel, 250 high,
  // ends 30 below the root's edge; the messages, at -380 and 330 high, end 50 below it. A taller
  // panel needs a lower resting place, or its top would show.
  dances.SetPivot({0.5f, 0}).Place(Anchor::BOTTOM, {0, InteractionPanel::DANCES_DOWN}, {4 * 210 + 80, 250});
  panel._dancesObject = dances;
  // Four buttons of 190 with three gaps of 20 take 820 of the panel's 920; a fifth dance would
  // need a wider panel.
  panel._layoutGroup = Engine::Layout::Row(dances, {.spacing = 20}).SetName("DanceButtons").Stretch();
  // Matches the state that Back leaves behind: GoToDance switches the row on.
  panel._layoutGroup.SetActive(false);

  const Node messages = Kit::Panel(root, {1400, 330}, Kit::PAPER).SetName("Messages");
  messages.SetPivot({0.5f, 0}).Place(Anchor::BOTTOM, {0, InteractionPanel::MESSAGES_DOWN}, {1400, 330});
  panel._messagesObject = messages;
  auto& list = root.AddChild("MessagesPanel").Add<MessagesPanel>();
  list._messageTemplate = PhraseButton;
  const Widget<ScrollView> scroll = Ui::ScrollList(messages, HORIZONTAL, {.spacing = 0});
  scroll.Stretch(Insets::All(20));
  list._scroll = scroll;
  // Half the phrases a row, even places above.
  const int perRow = int(MessagesList::Shared()._messages.size() + 1) / 2;
  // Six phrases make 6 * 440 + 5 * 16 = 2720, wider than the panel's 1400, hence the sideways
  // scroll. The 440 and 120 must match the size of PhraseButton.
  const Vec2 rowSize{perRow * 440.0f + (perRow - 1) * 16.0f, 120};
  const Node rows = Engine::Layout::Column(scroll->content, {.spacing = 16}).SetSize({rowSize.x, 2 * rowSize.y + 16});
  list._parentFirstRow = Engine::Layout::Row(rows, {.spacing = 16}).SetSize(rowSize);
  list._parentSecondRow = Engine::Layout::Row(rows, {.spacing = 16}).SetSize(rowSize);
  panel._messagePanel = list;

  // The two buttons that raise them, above the stick's reach.
  Kit::Button(root, {.icon = "World/Hud/Dance1", .color = Kit::PINK, .size = 190})
      .At(Anchor::BOTTOM, {-120, 130})
      .SetName("DanceButton")
      ->onClick.Connect(panel, &InteractionPanel::GoToDance);
  Kit::Button(root, {.icon = "World/Hud/Chat", .color = Kit::SKY, .size = 190})
      .At(Anchor::BOTTOM, {120, 130})
      .SetName("ChatButton")
      ->onClick.Connect(panel, &InteractionPanel::GoToMessages);
}

}  // namespace Vantor::Kelvaro::Metaverse
