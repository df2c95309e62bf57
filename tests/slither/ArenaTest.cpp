// The rules of the arena: meetings of snakes, food and its points, the stock, the names and looks that are drawn.
#include "SlitherTest.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

using ::testing::Not;

using Arena = SlitherTest;

TEST_F(Arena, TheLargerSnakeDiesHeadOnAndASnakeDiesOnAnothersBody) {
  ShowArena();
  struct Case {
    int first, second;
    bool firstDies, secondDies;
  };
  // The snakes face each other with their heads 0.3 apart. The order is swapped in the second case
  // to show that size decides and not who was added first. With equal points neither dies.
  for (const auto& [first, second, firstDies, secondDies] :
       {Case{800, 1200, false, true}, Case{1200, 800, true, false}, Case{900, 900, false, false}}) {
    Snake& a = AddSnake(first, {0, 0}, 90);
    Snake& b = AddSnake(second, {0.3f, 0}, -90);
    overlaps().Step();
    EXPECT_EQ(a.dieing, firstDies) << first << " against " << second;
    EXPECT_EQ(b.dieing, secondDies) << first << " against " << second;
    Destroy(a.Object());
    Destroy(b.Object());
    // Gives the destroyed pair a frame to go, so that it cannot touch the next pair at the same
    // spot.
    Frames();
  }

  // Over its own body a snake lives; on another's it dies.
  Snake& curled = AddSnake(1000, {50, 0});
  ASSERT_TRUE(StepUntil([&] { return curled.EntryCount() == 20; }));
  // The contacts are settled once before the tail is moved onto the head, so that the touch that
  // follows is a new one.
  overlaps().Step();
  curled.pieces.back().position = curled.EntryPosition(0);
  overlaps().Step();
  EXPECT_FALSE(curled.dieing);
  Snake& other = AddSnake(1000, {80, 0});
  Frames(3);
  // The same kind of contact as above, but with the head of another snake: the one that runs into
  // the body dies, and the one that owns the body lives.
  other.SnakeHead->Object().SetPosition(curled.pieces[10].position);
  overlaps().Step();
  EXPECT_TRUE(other.dieing);
  EXPECT_FALSE(curled.dieing);
}

// The body grows by one entry a frame up to the length that belongs to its points, and 1000 points
// give 20 entries. Points set below the starting value are raised to it in the next frame, and the
// body then shrinks to 9 entries over time.
TEST_F(Arena, ASnakesLengthAndScaleFollowItsPoints) {
  ShowArena();
  Snake& snake = AddSnake(1000, {0, 0});
  Frames();
  EXPECT_EQ(snake.EntryCount(), 2) << "one segment a frame";
  EXPECT_TRUE(StepUntil([&] { return snake.EntryCount() == 20; }));
  snake.points = 100;
  Frames();
  EXPECT_EQ(snake.points, Snake::startingPoints);
  Step(10);
  EXPECT_EQ(snake.EntryCount(), 9);
  EXPECT_NEAR(snake.referenceScale, 1.09f, 0.01f);

  // Colours run from the head backwards, round the template's list.
  constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
  ColorTemplate colors;
  colors.colors = {RED, GREEN, BLUE};
  snake.SetColorTemplate(colors);
  EXPECT_EQ(snake.headColor, RED);
  // The head takes the first colour, so piece i gets colour (i + 1) % 3. Piece 2 is therefore red
  // again.
  EXPECT_EQ(snake.pieces[0].color, GREEN);
  EXPECT_EQ(snake.pieces[1].color, BLUE);
  EXPECT_EQ(snake.pieces[2].color, RED);
}

TEST_F(Arena, FoodGivesTwiceItsValueRoundedToEven) {
  // The value is doubled first, and a half then goes to the even neighbour: 2.25 becomes 4.5 and
  // gives 4, while 2.75 becomes 5.5 and gives 6. The case of 2.5 gives 5, which rounding before
  // doubling could not produce.
  const std::pair<float, int> cases[] = {{2.25f, 4}, {2.75f, 6}, {2.5f, 5}, {3.25f, 6}, {3.75f, 8}, {6, 12}, {10, 20}};
  for (const auto& [value, points] : cases) EXPECT_EQ(PointsOf(value), points) << value;
}

TEST_F(Arena, YoungFoodIsLeftAndTheFirstSnakeInEatsItWithAnyPart) {
  ShowArena();
  Snake& first = AddSnake(1000, {0, 0});
  Snake& second = AddSnake(1000, {0, 30});
  ASSERT_TRUE(StepUntil([&] { return first.EntryCount() == 20 && second.EntryCount() == 20; }));

  // Food that a snake lay on while it was young is not eaten: only a collider that comes in eats.
  food().SpawnFood(3.25f, WHITE, first.pieces[8].position, false);
  Step(2.5);
  EXPECT_EQ(first.points, 1000);
  EXPECT_EQ(food().Items().size(), 1u);

  // Two heads that come to one item in the same step: the first is credited.
  const Vec3 spot(0, 0, -20);
  food().SpawnFood(3.25f, WHITE, spot, false);
  // The food has to outgrow its youth before the heads arrive, since their arrival is what counts.
  Step(2.5);
  first.SnakeHead->Object().SetPosition(spot);
  second.SnakeHead->Object().SetPosition(spot);
  overlaps().Step();
  // The item is worth 3.25 * 2 = 6.5, rounded to 6. Credited to both snakes, it would make 2012.
  EXPECT_EQ(first.points + second.points, 2006);
  EXPECT_FALSE(first.dieing || second.dieing) << "equal heads both live";

  // A body segment eats as well.
  const Vec3 other(0, 0, 40);
  food().SpawnFood(2.75f, WHITE, other, false);
  Step(2.5);
  const int before = first.points;
  // Just the last piece is moved onto the food. It must pay its snake 6, for 5.5 rounded to even,
  // as it would through the head.
  first.pieces.back().position = other;
  overlaps().Step();
  EXPECT_EQ(first.points, before + 6);
  // Eaten food is credited at once but stays in the list while it flies to its eater, so its
  // removal is checked a little later.
  Step(0.6);
  EXPECT_TRUE(std::ranges::none_of(food().Items(), [&](const Food& item) { return item.position == other; }))
      << "it flew into its eater and went";
}

// Fourteen batches make 1414, which is below the wanted 1500, and the fifteenth makes 1515. That
// is the one multiple of 101 from 1500 up to 1600. Twenty frames leave room for the last counts to
// show that the growth has ended.
TEST_F(Arena, TheStockGrowsInBatchesOf101ToBetween1500And1600) {
  ShowArena();
  food().foodQuantity = 1500;
  std::vector<size_t> counts;
  for (int frame = 0; frame < 20; ++frame) {
    Frames();
    counts.push_back(food().Items().size());
  }
  for (const size_t count : counts) EXPECT_EQ(count % 101, 0u) << count;
  EXPECT_GE(counts.back(), 1500u);
  EXPECT_LT(counts.back(), 1600u);
  EXPECT_EQ(counts.back(), counts[counts.size() - 2]) << "it stops";
  for (const Food& item : food().Items()) {
    // The food lies in a circle on the ground, so height is left out. The 0.01 allows for
    // rounding.
    EXPECT_LE(glm::length(Vec2(item.position.x, item.position.z)), food().spawnRange + 0.01f);
    EXPECT_GE(item.foodValue, FoodManager::staticFoodMinSize);
    EXPECT_LE(item.foodValue, FoodManager::staticFoodMaxSize);
  }
}

TEST_F(Arena, ADeathNearTheCameraLeavesFoodAlongTheBodyAndOneFarAwayNone) {
  ShowArena();
  // The camera hangs 20 above the near snake and looks straight down. The other snake is 400 away,
  // too far for its death to leave food.
  Node::Create("Camera").SetPosition({0, 20, 0}).SetRotation({90, 0, 0}).Add<Camera>();
  Snake& near = AddSnake(1000, {0, 0});
  Snake& far = AddSnake(1000, {400, 0});
  EXPECT_TRUE(StepUntil([&] { return near.EntryCount() == 20 && far.EntryCount() == 20; }));
  far.DeathRoutine();
  Frames();
  EXPECT_TRUE(food().Items().empty());
  near.DeathRoutine();
  // The second call must do nothing. Otherwise there would be 40 items instead of one for each of
  // the 20 entries.
  near.DeathRoutine();
  Frames();
  ASSERT_EQ(food().Items().size(), 20u);
  // Between 1000 / 3 / 20 and 1000 / 2 / 20, held to 10.
  for (const Food& item : food().Items()) EXPECT_EQ(item.foodValue, 10);
}

TEST_F(Arena, NoTwoLivingSnakesShareANameWhileNamesLast) {
  ShowArena();
  RandomNamesSO names{{"Zuzu", "Bibi", "Tico"}};
  // The player's saved name counts as taken even though no snake carries it here. With Zuzu alive,
  // that leaves Tico, and 20 draws would show a wrong one sooner or later.
  Saved().name = "Bibi";
  Snake& zuzu = AddSnake(500, {0, 0});
  zuzu.nickName = "Zuzu";
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(names.GetRandomName(), "Tico");
  AddSnake(500, {9, 9}).nickName = "Tico";
  // With the whole list in use a name still comes back, and it is none of the three. An empty list
  // gives a fixed one.
  const std::string extra = names.GetRandomName();
  EXPECT_THAT(extra, Not(::testing::AnyOf("Zuzu", "Bibi", "Tico")));
  EXPECT_EQ(RandomNamesSO{}.GetRandomName(), "Cobrinha");
}

TEST_F(Arena, LookupsByIdAndMissingIds) {
  const SlitherAcessoriesSO catalogue = SlitherAcessoriesSO::Load();
  ASSERT_GE(catalogue.GetAccessoriesByType(CustomizeCategories::HEAD).size(), 6u);
  ASSERT_GE(catalogue.GetAccessoriesByType(CustomizeCategories::GLASSES).size(), 6u);
  ASSERT_GE(catalogue.arenas.size(), 4u);
  ASSERT_GE(catalogue.colorTemplates.size(), 8u);
  std::set<std::string> ids;
  // One set serves accessories, arenas and colours, so an id must be unique across all three lists
  // and not just within its own.
  const auto check = [&](const std::string& id) {
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(ids.insert(id).second) << id << " is repeated";
  };
  for (const auto& item : catalogue.accessories) {
    check(item.id);
    // An accessory whose asset has no registered template could not be put on a snake, so each
    // entry is checked here.
    EXPECT_TRUE(Templates::IsRegistered(item.asset)) << item.asset;
  }
  for (const auto& arena : catalogue.arenas) check(arena.id);
  for (const auto& colors : catalogue.colorTemplates) {
    check(colors.id);
    EXPECT_FALSE(colors.colors.empty());
    EXPECT_FALSE(colors.displayColors.empty());
  }

  EXPECT_EQ(catalogue.GetArena(""), &catalogue.arenas.front());
  // An unknown id gives null, so callers have to check before they use the result.
  EXPECT_EQ(catalogue.GetArena("nowhere"), nullptr);
  const std::string glasses = catalogue.GetAccessoriesByType(CustomizeCategories::GLASSES).front()->id;
  // The lookups respect the category: the id of a pair of glasses exists, but not as a head.
  EXPECT_EQ(catalogue.GetHead(glasses), nullptr);
  EXPECT_EQ(catalogue.GetGlasses(glasses)->id, glasses);
}

TEST_F(Arena, ASavedLookThatTheCatalogueLacksCountsAsNoneChosen) {
  // The ids are saved before the game opens, because its scene reads them as it starts. Each must
  // then count as no choice: the first arena, the first colours and no accessory.
  Saved().arenaID = "gone";
  Saved().skinID = "gone";
  Saved().accessoryID = "gone";
  Saved().accessoryType = CustomizeCategories::HEAD;
  // The flag starts the play without a tap, so that the player's snake appears.
  GameManager::autoStart = true;
  OpenGame();
  const SlitherAcessoriesSO& catalogue = SlitherAccessories::Catalogue();
  EXPECT_EQ(GameManager::Instance->waterSpriteRenderer->sprite.key, catalogue.arenas.front().background);
  ASSERT_TRUE(StepUntil([] { return Snake::player && Snake::player->GetColorTemplate(); }));
  EXPECT_EQ(Snake::player->GetColorTemplate()->id, catalogue.colorTemplates.front().id);
  // Leaves time for an accessory that loads late to show up, so that the 0 is no accident of
  // timing.
  Frames(5);
  EXPECT_EQ(Snake::player->acessoriesParent.ChildCount(), 0);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
