/*
 * Builds two speech templates in code: a pair of bubbles at the top and bottom edges, and a single
 * balloon at the bottom. Both use the same look and the same screen-wide barrier, whose tap hides
 * the speech. The builders create the nodes, hand them to the components that run them and connect
 * the buttons; texts and faces stay empty here.
 */
#include "framework/scenes/SpeechTemplates.h"

#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/speech/SpeechBalloon.h"
#include "framework/ui/speech/SpeechBubbles.h"

namespace Vantor::Marrek {
namespace {

namespace Bubbles = Speech::Scripts;
namespace Balloon = Kelvaro::Application::UI;

constexpr float EDGE_DISTANCE = 280;
constexpr float BALLOON_FADE_TIME = 0.3f;
constexpr Color BARRIER_COLOR = Kit::INK.WithAlpha(0.25f);

/// A face beside a bubble, which is invisible to begin with.
struct BubbleLook {
  Widget<CanvasGroup> group;
  Widget<Image> face;
  Widget<Label> label;
  Widget<Button> listen;
};

BubbleLook AddBubbleLook(Node parent, const std::string& name, const std::string& picture, Vec2 edge) {
  // Offsets point into the screen: 280 down from the top edge, 280 up from the bottom one.
  const float y = edge == Anchor::TOP ? -EDGE_DISTANCE : EDGE_DISTANCE;
  const Widget<CanvasGroup> group = parent.AddChild(name).Place(edge, {0, y}, {1920, 420}).Add<CanvasGroup>();
  group->alpha = 0;
  // While invisible it must not catch taps; BuildBalloon turns this back on for its own look.
  group->blocksPointer = false;

  const auto face = Ui::Picture(group, "", {380, 380}).SetName("Face").At(Anchor::LEFT, {190, 0});
  Idle::Add(face, {.bob = 8, .sway = 3, .period = 2});
  const auto body = Ui::Picture(group, picture).At(Anchor::RIGHT, {-790, 0});
  const auto label = Kit::Text(body, "", 76, Kit::INK, Align::Left).Stretch({180, 56, 150, 80});
  const auto listen = Kit::Button(body, {.icon = "sound", .size = 170}).At(Anchor::TOP_RIGHT, {-50, -70});
  // Only a hint: the tap goes on to the barrier behind it.
  const auto hint = Kit::Plate(body, {.icon = "right", .color = Kit::GREEN, .size = 140});
  Idle::Add(hint.At(Anchor::BOTTOM_RIGHT, {-50, 70}), {.pulse = 0.08f, .period = 1});
  return {group, face, label, listen};
}

/// Dims the scene, and takes a tap anywhere on it.
Widget<Button> AddBarrier(Node screen) {
  Button& button = Ui::Fill(screen, BARRIER_COLOR).SetName("SpeechBarrier").SetActive(false).Add<Button>();
  // At 1 a press does not shrink the dimming, which would bare the edges of the screen.
  button.pressedScale = 1;
  return button;
}

// The bubble sits on the group and its revealer on the label, so the two bubbles run their text,
// face and fade apart. The listen button goes to the bubble itself, not to the controller.
Ref<Bubbles::SpeechBubble> AddBubble(Node screen, const std::string& name, Vec2 edge) {
  const BubbleLook look = AddBubbleLook(screen, name, "Speech/Bubble", edge);
  auto& bubble = look.group.Add<Bubbles::SpeechBubble>();
  bubble.textRevealer = look.label.Add<Bubbles::TextRevealer>();
  bubble.faceEmote = look.face;
  bubble.narrationButtonGO = look.listen;
  bubble.canvasGroup = look.group;
  look.listen->onClick.Connect(bubble, &Bubbles::SpeechBubble::OnNarrationButtonClick);
  return bubble;
}

void BuildBubbles(Node root) {
  auto& controller = root.Add<Bubbles::SpeechController>();
  const Node screen = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::SPEECH});
  // Added before the bubbles, so that they are drawn over the dimming.
  const auto barrier = AddBarrier(screen);
  barrier->onClick.Connect(controller, &Bubbles::SpeechController::HideSpeech);
  controller.inputBarrierTop = barrier;
  controller.bubbleTop = AddBubble(screen, "TopBubble", Anchor::TOP);
  controller.bubbleBottom = AddBubble(screen, "BottomBubble", Anchor::BOTTOM);
}

void BuildBalloon(Node root) {
  auto& controller = root.Add<Balloon::SpeechController>();
  const auto barrier = AddBarrier(Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::SPEECH}));
  barrier->onClick.Connect(controller, &Balloon::SpeechController::HideSpeech);
  controller.inputBarrier = barrier;

  // The barrier stays up until the balloon has faded, so the balloon can come and go with it.
  const BubbleLook look = AddBubbleLook(barrier, "Balloon", "Speech/Balloon", Anchor::BOTTOM);
  // May catch the pointer from the start, so that its listen button can be tapped: the balloon is
  // a child of the barrier, which begins inactive and keeps it out of reach until shown.
  look.group->blocksPointer = true;
  look.listen->onClick.Connect(controller, &Balloon::SpeechController::Narrate);
  controller.faceEmote = look.face;
  // Unlike the bubbles' revealers, this one sits on the root with the controller, outside the
  // barrier that is switched on and off.
  controller.textRevealer = root.Add<Balloon::TextRevealer>();
  controller.textRevealer->text = look.label;
  controller.narrationButton = look.listen.Add<Balloon::AudioNarrationButton>();
  controller.fadeInAnim = root.Add<CustomAnimations::MultiFadeInAnimator>();
  controller.fadeOutAnim = root.Add<CustomAnimations::MultiFadeOutAnimator>();
  // Both animators work on the same group, whose alpha starts at 0.
  controller.fadeInAnim->canvasGroups = controller.fadeOutAnim->canvasGroups = {look.group};
  controller.revealSpeed = BALLOON_FADE_TIME;
}

}  // namespace

void RegisterSpeechTemplates() {
  Templates::Register(Bubbles::SpeechController::TEMPLATE, BuildBubbles);
  Templates::Register(Balloon::SpeechController::TEMPLATE, BuildBalloon);
}

}  // namespace Vantor::Marrek
