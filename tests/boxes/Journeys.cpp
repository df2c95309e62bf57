// The boxes and the shop as a child meets them, from the home screen.
#include <gtest/gtest.h>

#include "support/ReturningChild.h"

namespace {

using namespace Testing;

/// One box as the store keeps it, delivered when the journey starts.
std::string StoredBox(const std::string& id, int type, int value, const std::string& rewards) {
  // Builds the JSON by hand, so `rewards` has to be a complete JSON array. An opening type of 0
  // waits for `value` seconds and 1 costs `value` coins; a reward of type 0 is coins and 1 is an
  // item.
  return R"({"uniqueID":")" + id + R"(","status":0,"openingType":)" + std::to_string(type) + R"(,"openingTypeValue":)" +
         std::to_string(value) +
         R"(,"isStandingBox":false,"rewardsAmount":2,"spawnRate":30,"deliveryTimestamp":"2025-03-15T13:00:00+00:00",)"
         R"("standingRewards":null,"rewards":)" +
         rewards + "}";
}

bool Offers(const Look& look, const std::string& name) { return look.Find(name).has_value(); }

// The coins tell the story. The child starts with 30, too few for the price of 100. The timed box
// holds 20 + 40 = 60, doubled by the advert to 120, which makes 150. The coin box then takes 100
// and gives 10, leaving 60.
TEST(BoxesJourney, ATimedBoxAndACoinBoxWithTooFewAndEnoughCoinsAndAnAdvertThatDoubles) {
  DriverOptions options{.start = "HomeScene"};
  options.store["BOXMANAGER_DATA"] =
      "[" +
      StoredBox("relogio", 0, 120, R"([{"type":0,"amount":20,"spawnRate":1},{"type":0,"amount":40,"spawnRate":1}])") +
      "," +
      StoredBox("moedas", 1, 100, R"([{"type":0,"amount":10,"spawnRate":1},{"type":1,"amount":0,"spawnRate":1}])") +
      "]";
  // In Unix seconds, the same moment as the boxes' deliveryTimestamp, so no further delivery is
  // due at the start.
  options.store["BOXMANAGER_TIMESTAMP"] = "1742043600";
  Driver app(ReturningChild(30, options));
  app.WaitForScene("HomeScene");
  EXPECT_TRUE(app.See().Shows("2")) << "the badge counts the boxes";
  app.Tap("BoxesButton");
  app.WaitForScene("BoxsysScene");

  app.Tap("PriceButton");
  app.WaitForText("Moedas insuficientes!");
  EXPECT_FALSE(app.See().Shows("Abrir caixa"));

  app.Tap("BoxView");
  app.WaitForText("Espere mais...");
  // One second more than the box's 120.
  app.Step(121);
  app.Tap("OpenButton");
  app.Tap("BoxButton");
  app.WaitFor("AdButton");
  app.Tap("AdButton");
  app.WaitUntil("the advert", [](const Look& look) { return look.overlay == "advert"; });
  app.WaitUntil(
      "the end of the advert", [](const Look& look) { return look.overlay.empty(); }, 60);
  // The two rewards of 20 and 40 now read 40 and 80.
  app.WaitForText("80");
  EXPECT_TRUE(app.See().Shows("40"));
  app.Tap("Continuar");
  app.WaitForText("150");

  app.Tap("PriceButton");
  app.WaitForText("Gostaria de abrir esta caixa por 100?");
  app.Tap("Sim");
  app.Tap("BoxButton");
  app.WaitFor("AdButton");
  // Closed without the advert, so the 10 coins are not doubled: 150 - 100 + 10 = 60.
  app.Tap("BoxesOpenView/CloseButton");
  app.WaitForText("60");

  // Both boxes were opened, and each has to leave the stored list as well as the screen.
  EXPECT_EQ(app.Stored("BOXMANAGER_DATA"), "[]");
}

TEST(ShopJourney, EveryTabAndAFilmFromTheShop) {
  Driver app(ReturningChild(500, {.start = "HomeScene"}));
  app.WaitForScene("HomeScene");
  app.Tap("ShopButton");
  app.WaitForText("Capa de Herói");
  EXPECT_TRUE(app.See().Shows("COMPRADO"));

  app.Tap("AvatarTab");
  app.WaitForText("Dia de Praia");
  app.Tap("DetailsButton");
  app.WaitForText("9 ITENS");
  // The whole path picks the close button of this dialog, as the bare name could match another
  // one.
  app.Tap("ShopAvatarDetailsDialog/Panel/CloseButton");
  app.WaitUntil("the pack to close", [](const Look& look) { return !look.Shows("9 ITENS"); });

  app.Tap("OtherItemsTab");
  app.WaitForText("Gorro Quentinho");

  app.Tap("MoviesTab");
  app.WaitUntil("the films",
                [](const Look& look) { return !look.Shows("Gorro Quentinho") && Offers(look, "MovieCell"); });
  app.Tap("MovieCell");
  app.Tap("Assistir");
  app.WaitUntil("the player", [](const Look& look) { return look.overlay == "player"; });
  bool played = false;
  // Looks through all the recorded calls, because others may come before or after the one that
  // starts the player.
  for (const Call& call : app.Calls()) played |= call.method == "startMoviePlayer";
  EXPECT_TRUE(played);
}

}  // namespace
