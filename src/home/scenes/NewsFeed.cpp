// The news feed: a column of cards over the darkened home screen. It is measured for a tablet, and shown half as large
// again on a phone.
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Styled.h"
#include "home/news/NotificationButtonController.h"
#include "home/news/NotificationItem.h"
#include "home/scenes/EngagementScenes.h"

namespace Vantor::Kelvaro::Home {
namespace {

using namespace Notifications;

constexpr char CARD_TEMPLATE[] = "Notifications/Notification", CALL_TEMPLATE[] = "Notifications/NotificationCall";
const Vec2 CARD_SIZE{1500, 290};
// Across the card, from its left edge: the thumb fills 30 to 260, the text 294 to 1044 and the
// button 1070 to 1460, which leaves 40 at the right. Widening one means moving the others.
constexpr float THUMB_SIZE = 230, TEXT_LEFT = 294, TEXT_WIDTH = 750, BUTTON_WIDTH = 390;

/// What both kinds of card show.
struct Card {
  Ref<Image> background;
  // The rounded frame of the thumb, which clips whatever is put inside it.
  Node window;
  Ref<Label> title, description;
  Ref<SlimeUI::VNButton> button;
};

// Lays out the parts both cards share and returns them for wiring. A news card passes no texts and
// hands the labels on to its `NotificationItem`; a call card passes its own.
Card BuildCard(Node root, Color color, const Notification& texts = {}) {
  root.SetSize(CARD_SIZE);
  // `y` counts from the middle of the card. The box is placed by its centre, so half the width is
  // added to the left edge: 294 + 375 = 669.
  const auto text = [&](const std::string& words, float size, Color ink, bool bold, float y, float height) {
    return Ui::Text(root, words,
                    {.size = size,
                     .color = ink,
                     .align = Align::Left,
                     .bold = bold,
                     .minSize = 32,
                     .ellipsis = true,
                     .plain = true})
        .Place(Anchor::LEFT, {TEXT_LEFT + TEXT_WIDTH / 2, y}, {TEXT_WIDTH, height});
  };
  Card card{.background = Kit::Card(root, CARD_SIZE, color)};
  card.window = Kit::Rounded(root, Vec2(THUMB_SIZE), Kit::VIOLET, 40).SetName("Thumb").At(Anchor::LEFT, {145, 4});
  card.window.Add<Mask>().showImage = true;
  card.title = text(texts.title, 62, Kit::INK, true, 72, 84).SetName("Title");
  card.description = text(texts.description, 46, Kit::SOFT_INK, false, -40, 136).SetName("Description");
  card.button =
      Kit::StyledButton(root, {.text = texts.buttonText, .size = SlimeUI::VNButtonSize::XS, .width = BUTTON_WIDTH})
          .SetName("ActionButton")
          .At(Anchor::RIGHT, {-BUTTON_WIDTH / 2 - 40, 4});
  return card;
}

void BuildNewsCard(Node root) {
  const Card card = BuildCard(root, WHITE);
  auto& item = root.Add<NotificationItem>();
  item.background = card.background;
  item.title = card.title;
  item.description = card.description;
  item.refVNButton = card.button;
  // The picture and the bell both start hidden, which leaves the thumb to the spinner until one of
  // them is switched on.
  item.image = Ui::Picture(card.window, "").SetActive(false).SetName("Picture");
  item.bellIcon = Ui::Picture(card.window, "News/Bell", {170, 170}).SetActive(false);
  Idle::Add(item.bellIcon, {.sway = 10, .period = 1.6f});
  item.loadingSpinner = Kit::Spinner(card.window, 110);
  card.button->onClick.Connect(item, &NotificationItem::OnClickButton);
}

// The component comes before the card, because its own `notification` supplies the texts and the
// picture. They are read once, here.
void BuildCallCard(Node root) {
  auto& call = root.Add<NotificationQuenloCall>();
  const Card card = BuildCard(root, Color::Hex(0xD8F1FF), call.notification);
  Ui::Picture(card.window, THUMB_FOLDER + call.notification.image, Vec2(THUMB_SIZE));
  card.button->onClick.Connect(call, &NotificationQuenloCall::OnClickButton);
}

// A child of the list's content, so it scrolls away with the cards.
void BuildHeading(Node list) {
  const Node heading = list.AddChild(NotificationsDialog::HEADING).SetSize({CARD_SIZE.x, 170});
  Kit::Plate(heading, {.text = "Novidades", .color = Kit::ORANGE, .size = {640, 140}});
  Idle::Add(Ui::Picture(heading, "News/Bell", {150, 150}).At(Anchor::CENTER, {-400, 0}), {.sway = 12, .period = 1.4f});
  Idle::Add(Ui::Picture(heading, "News/Popper", {150, 150}).At(Anchor::CENTER, {410, 0}),
            {.pulse = 0.07f, .period = 1.4f});
}

}  // namespace

// Builds the dialog hidden and without cards. It receives only the names of the two templates, so
// `RegisterNewsCards` must have run before a card can be made from them.
void BuildNewsFeed(Node root) {
  const Node object = root.AddChild("NotificationsDialog").SetActive(false);
  auto& feed = object.Add<NotificationsDialog>();
  feed.notificationTemplate = CARD_TEMPLATE;
  feed.notificationQuenloCallTemplate = CALL_TEMPLATE;
  feed.titleSeen = Kit::SOFT_INK;
  feed.backgroundSeen = Kit::LILAC;

  const Ref<Image> backdrop = Kit::Backdrop(object);
  const Node panel = object.AddChild("Panel").Stretch();
  const Widget<ScrollView> list =
      Ui::ScrollList(panel, VERTICAL, {.spacing = 22, .padding = {0, 36, 0, 60}, .align = Anchor::TOP});
  feed.notificationsScrollRect = list;
  feed.notificationsParent = list->content;
  BuildHeading(list->content);
  // On the panel and not in the list, so it keeps its place while the list scrolls.
  feed.loading = Kit::Spinner(panel, 220);
  Kit::CloseButton(panel)->onClick.Connect(feed, &NotificationsDialog::Close);
  Kit::WireDialog(object, backdrop, panel);
}

// `button` must already carry a `Button`, as this only connects to it.
void WireNewsButton(Node button) {
  auto& news = button.Add<NotificationButtonController>();
  button.Get<Button>()->onClick.Connect(news, &NotificationButtonController::InstantiateNotifications);
  // A white disc of 68 under a red one of 50 leaves a rim of 9 all round. `Layout::Ignore` keeps
  // the dot out of the button's own layout.
  const Node dot =
      Layout::Ignore(Kit::Pill(button, {68, 68}, WHITE).SetName("RedDot").At(Anchor::TOP_RIGHT, {-18, -18}));
  Kit::Pill(dot, {50, 50}, Kit::RED);
  Idle::Add(dot, {.pulse = 0.1f, .period = 1.2f});
  news.notificationIndicator = dot.SetActive(false);
}

void RegisterNewsCards() {
  Templates::Register(CARD_TEMPLATE, BuildNewsCard);
  Templates::Register(CALL_TEMPLATE, BuildCallCard);
}

}  // namespace Vantor::Kelvaro::Home
