// Children in the world cannot type to each other: they dance, and they send stock phrases that every peer sees in a
// bubble over the sender. A phrase travels as its place in one shared list, a networked number on the avatar; a dance
// plays on the child's own animator, which the kit shows to the others. Two bridges let the display's buttons reach
// the local avatar without holding it:
//
//   MessageSystem::Shared().ShowMessage(MessagesList::Shared().GetMessage(3));
//   DanceSystem::Shared().Dance(2);
#pragma once

#include "app/catalogue/UnlockMethods.h"
#include "engine/net/Network.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;
using namespace Engine::Net;

class PlayerAnimations;
class MessageDisplay;

struct Message {
  std::string Text;
  /// Seconds the bubble stays, beyond its coming and going.
  float Duration = 2.5f;
};

/// The place of a phrase here is what travels: every peer carries the same list in the same order.
class MessagesList {
 public:
  /// The phrases that the app ships.
  static const MessagesList& Shared();

  /// Null outside the list.
  const Message* GetMessage(int index) const;
  /// -1 when absent.
  int GetMessageIndex(const Message& message) const;

  std::vector<Message> _messages;
};

/// The local avatar's bubble, once it has registered; gone counts as none.
class MessageSystem {
 public:
  static MessageSystem& Shared();
  void ShowMessage(const Message& message);
  void SetMessageDisplay(MessageDisplay* display);
  Ref<MessageDisplay> Display() const;

 private:
  Ref<MessageDisplay> _messageDisplay;
};

/// The local avatar's animations, once it has registered; gone counts as none.
class DanceSystem {
 public:
  static DanceSystem& Shared();
  void Dance(int danceIndex);
  void SetPlayerAnimations(PlayerAnimations* animations);

 private:
  Ref<PlayerAnimations> _playerAnimations;
};

struct DanceData {
  std::string icon;
  int index = 0;
};

/// The dances that the icon panel offers: the avatar's four.
struct DanceDataList {
  static const DanceDataList& Shared();
  std::vector<DanceData> DancesData;
};

/// The dances that the text panel offers, by name; the place is the dance index.
struct DancesList {
  std::vector<std::string> _dances;
};

/// The catalogue of dances with what unlocks them.
struct Dance {
  std::string ProductID;
  PackageUnlockMethod UnlockMethod = PackageUnlockMethod::free;
  std::string Title;
  int DanceIndex = 0;
  std::string Icon;
  std::string AnimationClip;
  bool Available = true;
};

class DanceProviderSO {
 public:
  const std::vector<Dance>& GetAllDances() const { return _dances; }
  std::vector<Dance> GetUnlockedDances() const;
  std::vector<Dance> GetLockedDances() const;

  std::vector<Dance> _dances;

 private:
  static bool IsUnlocked(const Dance& dance);
};

/// The phrase over one avatar: one on every avatar, written by its owner alone.
class MessageDisplay : public NetworkBehaviour {
 public:
  static constexpr float APPEAR_SECONDS = 0.15f;
  static constexpr float HEIGHT = 7.3f;

  /// Dropped while a bubble of this avatar still shows.
  void ShowMessage(const Message& message);
  bool IsMine() const { return IsSpawned() && HasStateAuthority() && HasInputAuthority(); }
  bool IsShowing() const { return _showingMessage; }
  int MessageIndex() const { return _messageIndex.Get(); }

  const MessagesList* _messagesList = &MessagesList::Shared();
  /// The phrase's place; -1 for none.
  NetShort _messageIndex{this, -1, [this] { OnMessageChanged(); }};

 protected:
  void Spawned() override;

 private:
  void OnMessageChanged();
  Routine ShowBubble(const Message& message);

  bool _showingMessage = false;
};

class InteractionPanel;

class InteractionButtonDance : public Component {
 public:
  void Setup(InteractionPanel* manager, const std::string& sprite, int index);
  void Selected();

  Node _selectedFeedback;
  Ref<Image> _icon;
  Ref<InteractionPanel> _manager;
  int _index = 0;

 protected:
  void OnEnable() override;
};

class MessageDeliverer : public Component {
 public:
  void SetMessage(const Message& message, std::function<void()> deliverCallback);
  void DeliverMessage();

  Ref<Label> _textMesh;

 private:
  Message _message;
  std::function<void()> _deliverCallback;
};

class MessagesPanel : public Component {
 public:
  void SetMessages(std::function<void()> deliverCallback);

  std::function<Node(Node parent)> _messageTemplate;
  const MessagesList* _messagesList = &MessagesList::Shared();
  Ref<ScrollView> _scroll;
  Node _parentFirstRow;
  Node _parentSecondRow;
};

/// The emote panel: a row of dances and two rows of phrases, which slide up from the bottom edge.
class InteractionPanel : public Component {
 public:
  static constexpr float SLIDE_SECONDS = 0.3f;
  /// Where each sub-panel's bottom edge rests: above the buttons that raise them, or below the screen.
  static constexpr float DANCES_UP = 250, DANCES_DOWN = -280;
  static constexpr float MESSAGES_UP = 250, MESSAGES_DOWN = -380;

  void GoToDance();
  void GoToMessages();
  void Back();

  Node _dancesObject;
  Node _messagesObject;
  const DanceDataList* _danceInfo = &DanceDataList::Shared();
  std::function<Node(Node parent)> _buttonTemplate;
  Node _layoutGroup;
  Ref<MessagesPanel> _messagePanel;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool IsMoving();
  void Slide(Node panel, float y);
};

class DanceDeliverer : public Component {
 public:
  void SetDance(const std::string& dance, int danceIndex, std::function<void()> deliverCallback);
  void DeliverDance();

  Ref<Label> _textMesh;
  int _danceIndex = -1;

 private:
  std::function<void()> _deliverCallback;
};

/// The text-button list of dances, which presses its back button after each.
class DancePanel : public Component {
 public:
  Ref<Button> _backButton;
  std::function<Node(Node parent)> _danceTemplate;
  DancesList _dancesList;
  Node _dancesParent;

 protected:
  void OnStart() override;
};

/// Shows one of its pictures, at random, each time it becomes active.
class UiRandomImage : public Component {
 public:
  std::vector<std::string> _sprites;
  Ref<Image> _image;

 protected:
  void OnEnable() override;
};

/// The dance and chat buttons and their panels, at the bottom of the display.
void BuildInteractionPanel(Node canvas);

}  // namespace Vantor::Kelvaro::Metaverse
