// The news feed as a child meets it on the home screen: the red dot, the cards and where their buttons lead.
#include <gmock/gmock.h>

#include "engine/render/Pixels.h"
#include "support/ReturningChild.h"

namespace {

using namespace testing;
using namespace Testing;

/// The dot is drawn over the news button's top right corner; this counts its red pixels there.
int RedDotPixels(Driver& app) {
  const Vec2 button = app.WaitFor("NewsButton").position;
  const std::filesystem::path file = app.DataDir().parent_path() / "dot.png";
  app.Shot(file);
  const std::optional<Engine::Pixels> shot = Engine::Pixels::Load(file);
  int red = 0;
  for (int x = static_cast<int>(button.x); x < static_cast<int>(button.x) + 60 && x < shot->width; ++x) {
    for (int y = std::max(0, static_cast<int>(button.y) - 60); y < static_cast<int>(button.y); ++y) {
      const Engine::Color pixel = shot->At(x, y);
      if (std::abs(pixel.r - 0.933f) < 0.08f && std::abs(pixel.g - 0.247f) < 0.08f &&
          std::abs(pixel.b - 0.341f) < 0.08f)
        ++red;
    }
  }
  return red;
}

constexpr int ALL_SERVER_CARDS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19};

/// A returning child who has opened the given cards already.
DriverOptions HasSeen(std::vector<int> seen, DriverOptions options = {}) {
  options = ReturningChild(500, std::move(options));
  std::string marks;
  for (const int id : seen) marks += (marks.empty() ? "\"" : ",\"") + std::to_string(id) + "\"";
  const std::string saveData = R"({"profile":{"wallet":{"Currencies":[{"Id":"standardCoin","Funds":500}]},)"
                               R"("notificationData":{"notificationsSeen":[)" +
                               marks + "]}}}";
  std::string escaped;
  for (const char c : saveData) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  options.store["user"] =
      R"({"hasSeenOnboarding":true,"hasAgreedToTermsOfUser":true,"applicationSpecificDataJson":")" + escaped + "\"}";
  return options;
}

void OpenFeed(Driver& app) {
  app.Tap("NewsButton");
  app.WaitFor("Panel/CloseButton");
  app.Step(1);
}

/// Scrolls the feed until the card's button is in sight. `name` is "Notification_N" or the call card's.
std::optional<Look::Target> FindCard(Driver& app, const std::string& name) {
  for (int drag = 0; drag < 12; ++drag) {
    const Look look = app.See();
    std::optional<Look::Target> button = look.Find(name + "/ActionButton");
    if (button && button->position.y < 640) return button;
    app.Drag({640, 600}, {640, 330});
    app.Step(0.5);
  }
  return std::nullopt;
}

void PressCard(Driver& app, int id) {
  const std::optional<Look::Target> button = FindCard(app, "Notification_" + std::to_string(id));
  ASSERT_TRUE(button) << id;
  app.TapAt(button->position);
}

TEST(NewsFeedJourney, TheRedDotShowsWhileTheDownloadedFeedHoldsACardNotOpened) {
  {
    // Without a downloaded feed the dot keeps its state, which is off.
    Driver app(ReturningChild(500, {.start = "HomeScene"}));
    app.Step(2);
    EXPECT_EQ(RedDotPixels(app), 0);
  }
  {
    Driver app(ReturningChild(500));
    app.WaitForScene("HomeScene");
    app.Step(2);
    EXPECT_GT(RedDotPixels(app), 50);
  }
  std::vector<int> allButOne(std::begin(ALL_SERVER_CARDS), std::end(ALL_SERVER_CARDS));
  allButOne.erase(std::ranges::find(allButOne, 7));
  Driver app(HasSeen(allButOne));
  app.WaitForScene("HomeScene");
  app.Step(2);
  EXPECT_GT(RedDotPixels(app), 50);

  OpenFeed(app);
  PressCard(app, 7);
  app.WaitForScene("BubbleSlime_Intro");
  app.WaitForScene("BubbleSlime_CharacterSelect");
  app.Press("back");
  app.Tap("Sair");
  app.WaitForScene("HomeScene");
  // Back on the games section, at the slime's island, with nothing left to read.
  app.WaitForText("Ilha do Slime");
  app.Tap("Vídeos");
  app.Step(2);
  EXPECT_EQ(RedDotPixels(app), 0);
}

TEST(NewsFeedJourney, ACoinCardPaysOnceAndThenLeavesTheFeed) {
  Driver app(ReturningChild(500));
  app.WaitForScene("HomeScene");
  OpenFeed(app);
  const std::optional<Look::Target> coins = FindCard(app, "Notification_1");
  ASSERT_TRUE(coins);
  // A second tap lands while the feed is closing.
  app.TapAt(coins->position);
  app.TapAt(coins->position);
  app.WaitForText("1.000");
  app.Step(3);
  EXPECT_TRUE(app.See().Shows("1.000"));
  EXPECT_THAT(app.Stored("user").value(), HasSubstr(R"(\"Funds\":1000)"));
  EXPECT_FALSE(app.See().Find("Panel/CloseButton"));

  OpenFeed(app);
  EXPECT_FALSE(FindCard(app, "Notification_1"));
  // The card that replays the call always ends the list.
  const std::optional<Look::Target> call = FindCard(app, "NotificationCall");
  ASSERT_TRUE(call);
  app.TapAt(call->position);
  app.WaitForScene("OnboardingCall");
}

TEST(NewsFeedJourney, OfflineTheBuiltInFeedIsListed) {
  Driver app(ReturningChild(500, {.start = "HomeScene"}));
  app.SetOnline(false);
  app.Step(1);
  OpenFeed(app);
  EXPECT_TRUE(FindCard(app, "Notification_13"));
  EXPECT_TRUE(app.See().Shows("Hora de acampar!"));
  EXPECT_FALSE(app.See().Shows("Moedas de boas-vindas"));

  // Its gift card opens the camp's kit, and the feed goes.
  PressCard(app, 13);
  app.WaitForText("Presentes do Acampamento");
  EXPECT_FALSE(app.See().Find("Panel/Scroll/Content/Notification_13/ActionButton"));
}

struct Link {
  int card;
  std::function<bool(const Look&)> arrived;
};

TEST(NewsFeedJourney, EachCardLeadsWhereItSays) {
  const Link links[] = {
      {2, [](const Look& look) { return look.overlay == "player"; }},
      {3, [](const Look& look) { return look.Shows("Presentes de Verão"); }},
      {4, [](const Look& look) { return look.Find("MovieElementSmart").has_value(); }},
      {5, [](const Look& look) { return look.active == "AvatarScene" && look.scenes.size() == 1; }},
      {6, [](const Look& look) { return look.Shows("Cadê o gatinho da Dorvessa?"); }},
      {8, [](const Look& look) { return look.Shows("Loja") && look.Shows("Dia de Praia"); }},
      {10, [](const Look& look) { return look.Shows("Presentes do Time"); }},
  };
  for (const Link& link : links) {
    Driver app(ReturningChild(500));
    app.WaitForScene("HomeScene");
    OpenFeed(app);
    PressCard(app, link.card);
    app.WaitUntil("card " + std::to_string(link.card), link.arrived);
  }
}

}  // namespace
