// Dances and phrases: a phrase seen over the sender on every peer, once a bubble, again after it has gone; numbers
// that no list holds; the panel's rows; and a press before the avatar has come.
#include "Peers.h"
#include "app/Register.h"
#include "framework/Register.h"
#include "world/avatar/Player.h"
#include "world/emotes/Emotes.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using ::Testing::Peer;

class Emote : public ::Testing::Peers {
 protected:
  Emote() { options.contentDir = Runtime::ProgramDir() / "content"; }
  void SetUp() override {
    Peers::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Templates::Register("Net/Avatar", [](Node node) {
      node.Add<NetworkObject>();
      node.Add<NetworkTransform>();
      node.Add<MessageDisplay>();
    });
  }

  static Ref<MessageDisplay> DisplayOf(const Peer& seen, const Peer& owner) {
    const Ref<NetworkObject> avatar = seen.runner->GetPlayerObject(owner.runner->LocalPlayer());
    return avatar ? avatar->Object().Get<MessageDisplay>() : nullptr;
  }
  static std::string Bubble(const Peer& seen, const Peer& owner) {
    const Node bubble = DisplayOf(seen, owner)->Object().Find("MessageBubble");
    return bubble ? bubble.GetInChildren<Label>()->text : "";
  }
  static const Message& Phrase(int index) { return *MessagesList::Shared().GetMessage(index); }
};

TEST_F(Emote, APhraseShowsOnEveryPeerOnceABubbleAndAgainAfterIt) {
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  Peer& other = Add();
  ASSERT_TRUE(RunUntil([&] { return AllRunning() && DisplayOf(other, owner) && DisplayOf(owner, owner); }));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(MessageSystem::Shared().Display()); }))
      << "the own display registers";
  EXPECT_EQ(MessageSystem::Shared().Display().Get(), DisplayOf(owner, owner).Get());

  MessageSystem::Shared().ShowMessage(Phrase(2));
  ASSERT_TRUE(RunUntil([&] { return !Bubble(other, owner).empty(); }));
  EXPECT_EQ(Bubble(other, owner), Phrase(2).Text);
  EXPECT_EQ(Bubble(owner, owner), Phrase(2).Text);
  // A second press within the bubble's time is dropped, not queued.
  MessageSystem::Shared().ShowMessage(Phrase(5));
  Run(5);
  EXPECT_EQ(DisplayOf(owner, owner)->MessageIndex(), 2);

  ASSERT_TRUE(RunUntil([&] { return Bubble(other, owner).empty() && Bubble(owner, owner).empty(); }));
  EXPECT_EQ(DisplayOf(owner, owner)->MessageIndex(), -1);
  Run(30);
  EXPECT_TRUE(Bubble(other, owner).empty()) << "the dropped phrase never comes";

  // The same phrase again is a change again.
  MessageSystem::Shared().ShowMessage(Phrase(2));
  EXPECT_TRUE(RunUntil([&] { return Bubble(other, owner) == Phrase(2).Text; }));
}

TEST_F(Emote, NumbersThatNoListHoldsShowNothing) {
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  Peer& other = Add();
  ASSERT_TRUE(RunUntil([&] { return AllRunning() && DisplayOf(other, owner) && DisplayOf(owner, owner); }));
  // As a damaged or hostile peer might write it.
  for (const int16_t bad : {int16_t(12), int16_t(-7), int16_t(32000)}) {
    DisplayOf(owner, owner)->_messageIndex = bad;
    Run(10);
    EXPECT_TRUE(Bubble(other, owner).empty()) << bad;
    EXPECT_FALSE(DisplayOf(other, owner)->IsShowing()) << bad;
  }
  // A copy of another child's avatar writes nothing.
  DisplayOf(other, owner)->ShowMessage(Phrase(0));
  Run(10);
  EXPECT_TRUE(Bubble(owner, owner).empty());
}

TEST_F(Emote, PhrasesAlternateRowsAndAPressBeforeTheAvatarDoesNothing) {
  MessageSystem::Shared().SetMessageDisplay(nullptr);
  MessagesList five;
  for (int i = 0; i < 5; ++i) five._messages.push_back({fmt::format("P{}", i)});
  const Node root = Node::Create("Panel");
  auto& panel = root.Add<MessagesPanel>();
  panel._messagesList = &five;
  panel._parentFirstRow = root.AddChild("First");
  panel._parentSecondRow = root.AddChild("Second");
  panel._messageTemplate = [](Node parent) {
    const Node button = parent.AddChild("Phrase");
    button.Add<MessageDeliverer>()._textMesh = button.Add<Label>();
    return button;
  };
  int delivered = 0;
  panel.SetMessages([&] { ++delivered; });
  auto texts = [](Node row) {
    std::vector<std::string> found;
    for (const Ref<Label>& label : row.GetAllInChildren<Label>()) found.push_back(label->text);
    return found;
  };
  EXPECT_EQ(texts(panel._parentFirstRow), (std::vector<std::string>{"P0", "P2", "P4"}));
  EXPECT_EQ(texts(panel._parentSecondRow), (std::vector<std::string>{"P1", "P3"}));

  // No avatar yet: nothing is sent and the panel stays open; a dance plays nowhere.
  panel._parentFirstRow.GetInChildren<MessageDeliverer>()->DeliverMessage();
  EXPECT_EQ(delivered, 0);
  DanceSystem::Shared().SetPlayerAnimations(nullptr);
  DanceSystem::Shared().Dance(2);
  DestroyNow(root);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
