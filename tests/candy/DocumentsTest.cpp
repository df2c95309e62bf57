/*
 * Parses JSON text into the tuning and the levels of the candy game and checks what the objects
 * then answer. Keys left out keep their defaults, score overrides are searched in their order, and
 * cells and goals take their class from "$type". A parsed goal is also held against a GameState to
 * see it completed. Text with an unknown name must give no level at all rather than a partly
 * filled one.
 */
#include <gtest/gtest.h>

#include "games/candy/board/Piece.h"
#include "games/candy/shell/Documents.h"
#include "games/candy/shell/GameState.h"

namespace {

using namespace Tessaro::Game::Common;

TEST(CandyDocuments, ATuningWithoutItsListsAndMapsKeepsTheDefaults) {
  const auto config = FileUtils::ParseJson<GameConfiguration>(R"({"maxLives": 5, "zoomLevel": 3})");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->maxLives, 5);
  ASSERT_EQ(config->dailyBonus.size(), 7u);
  EXPECT_EQ(config->dailyBonus[3].type, DailyBonusType::Coins3);
  EXPECT_EQ(config->dailyBonus[3].amount, 40);
  ASSERT_EQ(config->spinWheelItems.size(), 8u);
  EXPECT_EQ(config->spinWheelItems[7].amount, 500);
  for (const BoosterType booster : ALL_BOOSTERS) {
    // at throws for a missing key, so the loop also proves that the default maps have an entry for
    // each booster.
    EXPECT_EQ(config->ingameBoosterCost.at(booster), 100);
    EXPECT_EQ(config->ingameBoosterAmount.at(booster), 1);
  }
  // Without overrides everything scores the default.
  EXPECT_EQ(config->GetTileScore(Piece{.kind = PieceKind::Block}), 0);

  // A given map replaces the default one whole.
  const auto priced = FileUtils::ParseJson<GameConfiguration>(R"({"ingameBoosterCost": {"Bomb": 7}})");
  // The maps are not merged: after {"Bomb": 7} the other boosters have no price left.
  EXPECT_EQ(priced->ingameBoosterCost, (std::map<BoosterType, int>{{BoosterType::Bomb, 7}}));
}

TEST(CandyDocuments, TheFirstMatchingOverrideGivesThePoints) {
  const auto config = FileUtils::ParseJson<GameConfiguration>(R"({"defaultTileScore": 5, "scoreOverrides": [
      {"$type": "Tessaro.Game.Common.ElementScore", "type": "Ice", "score": 30},
      {"$type": "Tessaro.Game.Common.TileScore", "type": "SpecialCandy", "score": 50},
      {"$type": "Tessaro.Game.Common.TileScore", "type": "SpecialCandy", "score": 70}]})");
  ASSERT_TRUE(config);
  // Both SpecialCandy entries match a wrapped candy, and the earlier one wins with 50, so the 70
  // is not reached. A plain candy matches neither and falls back to the default of 5.
  EXPECT_EQ(config->GetTileScore(Piece{.kind = PieceKind::Wrapped}), 50);
  EXPECT_EQ(config->GetTileScore(Piece{.kind = PieceKind::ColorBomb}), 50);
  EXPECT_EQ(config->GetTileScore(Piece{.kind = PieceKind::Candy}), 5);
  EXPECT_EQ(config->GetElementScore(ElementType::Ice), 30);
  EXPECT_EQ(config->GetElementScore(ElementType::Honey), 5);
  EXPECT_EQ(config->scoreOverrides[0]->ToString(), "Ice: 30");
}

TEST(CandyDocuments, ALevelReadsItsCellsAndGoalsByClassAndRefusesWhatItDoesNotKnow) {
  const char* text = R"({"id": 3, "width": 2, "height": 1, "limitType": "Time", "limit": 60,
      "tiles": [{"$type": "Tessaro.Game.Common.CandyTile", "type": "RandomCandy", "elementType": "Honey"},
                {"$type": "Tessaro.Game.Common.HoleTile"}],
      "goals": [{"$type": "Tessaro.Game.Common.CollectCandyGoal", "candyType": "Red", "amount": 2},
                {"$type": "Tessaro.Game.Common.DestroyAllChocolateGoal"}],
      "availableColors": ["Red", "Blue"], "availableBoosters": {"Lollipop": true}})";
  const auto level = FileUtils::ParseJson<Level>(text);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->limitType, LimitType::Time);
  EXPECT_EQ(level->Cell(0, 0)->elementType, ElementType::Honey);
  // The cast succeeds only if "$type" chose the class, as the second cell carries no other field.
  EXPECT_TRUE(dynamic_cast<const HoleTile*>(level->Cell(1, 0)));
  EXPECT_EQ(level->goals[0]->ToString(), "Collect 2 Red");
  EXPECT_EQ(level->goals[1]->ToString(), "Destroy all chocolate");
  EXPECT_EQ(level->availableColors, (std::vector{CandyColor::Red, CandyColor::Blue}));

  GameState state;
  EXPECT_FALSE(level->goals[0]->IsComplete(state));
  // The goal asks for 2 red candies, so it is open at 0 and complete after the second call.
  state.AddCandy(CandyColor::Red), state.AddCandy(CandyColor::Red);
  EXPECT_TRUE(level->goals[0]->IsComplete(state));
  state.Reset();
  // Reset has to leave an entry of 0 for a kind that was not collected, because at would throw on
  // an emptied map.
  EXPECT_EQ(state.collectedCollectables.at(CollectableType::Watermelon), 0);

  // One mistake in each text: an unknown class, a cell without "$type", an unknown limit, an
  // unknown booster as a key, and a goal's class without its namespace.
  for (const char* wrong :
       {R"({"tiles": [{"$type": "Tessaro.Game.Common.GlassTile"}]})", R"({"tiles": [{"type": "RedCandy"}]})",
        R"({"limitType": "Turns"})", R"({"availableBoosters": {"Hammer": true}})",
        R"({"goals": [{"$type": "ReachScoreGoal"}]})"}) {
    std::string failure;
    EXPECT_FALSE(FileUtils::ParseJson<Level>(wrong, &failure)) << wrong;
  }
}

}  // namespace
