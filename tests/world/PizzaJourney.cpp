// Pizzas delivered through the driver, as a child walks them: from the pizza maker to the customer and back.
#include <gmock/gmock.h>

#include "Walks.h"

namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr Vec3 MAKER{10, 0, -16};
constexpr int COINS = 100;
/// What a customer pays.
constexpr int PAY = 30;

/// At the pizza maker, with a delivery accepted: where the customer waits.
Vec3 TakeAPizza(Driver& app) {
  EXPECT_TRUE(WalkTo(app, MAKER));
  DoubleTap(app, app.WaitFor("PizzaButton").position);
  Converse(app, "Sim!");
  app.WaitUntil("the customer", [&](const Look&) { return !app.Find("Customer").empty(); });
  app.WaitForText("Leve a pizza");
  return app.Find("Customer").front();
}

TEST(PizzaJourney, ADeliveryPaysAndStepsItsAchievementAndTheCustomerGoesOnceUnseen) {
  Driver app(InTheWorld("Metaverse_Plaza", COINS));
  CloseTheOffer(app);
  ASSERT_TRUE(WalkTo(app, TakeAPizza(app), 3.5f, 15));
  app.Tap("DeliverButton");
  app.WaitUntil(
      "the button gone", [](const Look& look) { return !look.Find("DeliverButton"); }, 2);
  EXPECT_EQ(Coins(app), COINS + PAY);
  EXPECT_THAT(app.Stored("user").value_or(""), HasSubstr(R"({\"AchievementID\":\"pizza_delivery\",\"Count\":1})"));

  // Back at the maker the customer is still in sight; looking the other way, it is gone.
  EXPECT_TRUE(WalkTo(app, MAKER, 2, 15));
  EXPECT_THAT(app.Find("Customer"), SizeIs(1));
  ASSERT_TRUE(TurnTheViewAround(app));
  app.WaitUntil(
      "the customer gone", [&](const Look&) { return app.Find("Customer").empty(); }, 3);
  EXPECT_EQ(Coins(app), COINS + PAY);
}

TEST(PizzaJourney, ADeliveryThatTimesOutShowsItsFailMarksAndPaysNothing) {
  Driver app(InTheWorld("Metaverse_Plaza", COINS));
  CloseTheOffer(app);
  const Vec3 customer = TakeAPizza(app);
  app.Step(57);
  EXPECT_TRUE(app.Find("Failed").empty());
  app.WaitUntil(
      "the fail marks", [&](const Look&) { return !app.Find("Failed").empty(); }, 5);

  // The customer is still there, but takes nothing: no button, and no pay.
  EXPECT_TRUE(WalkTo(app, customer, 3.5f, 15));
  app.Step(1);
  EXPECT_FALSE(app.See().Find("DeliverButton"));
  EXPECT_EQ(Coins(app), COINS);
  EXPECT_THAT(app.Stored("user").value_or(""), Not(HasSubstr("pizza_delivery")));
}

}  // namespace
