// The candy game as a child reaches it: from the hub, by the island, through the map, a level won by swaps read off
// the screen, and back; and the quick double taps of small hands.
#include <gtest/gtest.h>

#include <set>

#include "candy-proof/Players.h"
#include "support/Adult.h"
#include "support/ReturningChild.h"

namespace {

using namespace Testing;

constexpr const char* COLOURS[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};

/// The board as the screen shows it: each piece by its cell, rows downwards.
struct Seen {
  std::map<std::pair<int, int>, Look::Target> pieces;
};

Seen ReadBoard(const Look& look) {
  std::vector<Look::Target> pieces;
  for (const Look::Target& target : look.targets) {
    if (target.name.find("Board/Pieces/") != std::string::npos) pieces.push_back(target);
  }
  Seen seen;
  if (pieces.empty()) return seen;
  float left = 1e9f, top = 1e9f, step = 1e9f;
  for (const Look::Target& a : pieces) {
    left = std::min(left, a.position.x), top = std::min(top, a.position.y);
    for (const Look::Target& b : pieces) {
      const float d = std::max(std::abs(a.position.x - b.position.x), std::abs(a.position.y - b.position.y));
      if (d > 4) step = std::min(step, d);
    }
  }
  for (const Look::Target& piece : pieces) {
    seen.pieces[{static_cast<int>(std::lround((piece.position.x - left) / step)),
                 static_cast<int>(std::lround((piece.position.y - top) / step))}] = piece;
  }
  return seen;
}

std::string ColourOf(const std::string& name) {
  const std::string last = name.substr(name.rfind('/') + 1);
  for (const char* colour : COLOURS) {
    if (last.starts_with(colour)) return colour;
  }
  return "";
}

using Grid = std::map<std::pair<int, int>, std::string>;

/// The cells of the lines of three or more through `at`.
std::set<std::pair<int, int>> LineCells(const Grid& grid, std::pair<int, int> at) {
  std::set<std::pair<int, int>> cells;
  const auto found = grid.find(at);
  if (found == grid.end() || found->second.empty()) return cells;
  for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(0, 1)}) {
    std::vector<std::pair<int, int>> run{at};
    for (const int sign : {1, -1}) {
      for (std::pair<int, int> next{at.first + sign * dx, at.second + sign * dy};
           grid.contains(next) && grid.at(next) == found->second;
           next = {next.first + sign * dx, next.second + sign * dy}) {
        run.push_back(next);
      }
    }
    if (run.size() >= 3) cells.insert(run.begin(), run.end());
  }
  return cells;
}

bool IsSpecial(const std::string& name) {
  return name.find("Striped") != std::string::npos || name.find("Wrapped") != std::string::npos ||
         name.ends_with("ColorBomb");
}

/// The exchange of neighbours that is worth most: two specials or a colour bomb; else the longest line, its candies
/// of the colour `prefer` that a goal asks for, corners and lines of four or five, the specials it sets off, and lower
/// lines, which stir more of the board.
std::optional<std::pair<Vec2, Vec2>> BestSwap(const Seen& seen, const std::string& prefer = {}) {
  Grid colours;
  for (const auto& [cell, piece] : seen.pieces) colours[cell] = ColourOf(piece.name);
  double best = 0;
  std::optional<std::pair<Vec2, Vec2>> chosen;
  for (const auto& [cell, piece] : seen.pieces) {
    for (const std::pair<int, int>& other :
         {std::pair(cell.first + 1, cell.second), std::pair(cell.first, cell.second + 1)}) {
      if (!seen.pieces.contains(other)) continue;
      const std::string& otherName = seen.pieces.at(other).name;
      double worth = 0;
      if ((IsSpecial(piece.name) && IsSpecial(otherName)) || piece.name.ends_with("ColorBomb") ||
          otherName.ends_with("ColorBomb")) {
        worth = 10;
      } else {
        Grid swapped = colours;
        std::swap(swapped[cell], swapped[other]);
        const std::set<std::pair<int, int>> mine = LineCells(swapped, cell), theirs = LineCells(swapped, other);
        std::set<std::pair<int, int>> cells = mine;
        cells.insert(theirs.begin(), theirs.end());
        if (cells.empty()) continue;
        for (const auto& line : {mine, theirs}) {
          std::set<int> rows, columns;
          for (const auto& [x, y] : line) rows.insert(y), columns.insert(x);
          worth = std::max(worth, static_cast<double>(std::max(rows.size(), columns.size())));
          if (rows.size() > 1 && columns.size() > 1) worth += 2.5;
        }
        worth += worth >= 5 ? 4 : worth >= 4 ? 1.5 : 0;
        for (const auto& at : cells) {
          if (!prefer.empty() && swapped[at] == prefer) worth += 1;
          if (IsSpecial(seen.pieces.contains(at) ? seen.pieces.at(at).name : "")) worth += 2;
          worth += 0.05 * at.second;
        }
      }
      if (worth > best) best = worth, chosen = std::pair(piece.position, seen.pieces.at(other).position);
    }
  }
  return chosen;
}

/// Swaps until the level ends; answers whether it was won. `seen` gathers the texts shown on the way.
bool PlayOut(Driver& app, const std::string& prefer = {}, std::set<std::string>* seen = nullptr) {
  for (int move = 0; move < 200; ++move) {
    const Look look = app.See();
    for (const Look::Text& text : look.texts) {
      if (seen) seen->insert(text.text);
    }
    if (look.Find("WinPopup/Panel/Buttons/MapButton")) return true;
    if (look.Find("NoMovesOrTimePopup/Panel/Buttons/ExitButton")) return false;
    if (const auto swap = BestSwap(ReadBoard(look), prefer)) app.Drag(swap->first, swap->second, 0.2);
    app.Step(1.2);
  }
  ADD_FAILURE() << "the level never ended";
  return false;
}

int StoredInt(Driver& app, const std::string& key) {
  const std::optional<std::string> value = app.Stored(key);
  return value ? std::stoi(*value) : 0;
}

TEST(CandyJourney, FromAFirstLaunchThroughAWonFirstLevelAndBack) {
  Driver app;
  FirstLaunch(app);
  for (int i = 0; i < 6 && !app.See().Shows("Ilha dos Doces"); ++i) {
    app.Drag({900, 360}, {500, 360});
    app.Step(0.8);
  }
  // A new child has the island to download first, with its progress shown.
  app.WaitForText("Ilha dos Doces");
  app.Step(0.5);
  app.Tap("DownloadButton");
  app.WaitForText("%");
  app.WaitUntil("the download's end",
                [](const Look& look) { return !look.Shows("%") && !look.Find("DownloadButton"); });
  app.Tap("CandyIsland");
  app.WaitForScene("VizeRovir_HomeScene");
  app.Tap("Jogar");
  app.WaitForScene("VizeRovir_LevelScene");
  app.Tap("Level1");
  // The level's popup names it and shows its one goal: eighteen red candies.
  const Look start = app.WaitForText("Nível 1");
  EXPECT_TRUE(start.Shows("Objetivos") && start.Shows("18")) << start.Describe();
  app.Tap("StartGamePopup/Panel/Buttons/Jogar");
  app.WaitForScene("VizeRovir_GameScene");
  app.Step(3.5);

  ASSERT_TRUE(PlayOut(app));
  app.Step(1.5);
  const Look won = app.See();
  int shownScore = -1;
  for (const Look::Text& text : won.texts) {
    if (!text.text.empty() && std::isdigit(static_cast<unsigned char>(text.text[0])) && text.box.Center().x > 500 &&
        text.box.Center().x < 800 && text.box.Center().y > 350 && text.box.Center().y < 450) {
      shownScore = std::stoi(text.text);
    }
  }
  EXPECT_EQ(StoredInt(app, "next_level"), 2);
  EXPECT_EQ(StoredInt(app, "level_score_1"), shownScore);
  // The stars stored are those the shown score earns by the level's own thresholds.
  const CandyProof::Level first = CandyProof::ReadLevel(CANDY_CONTENT, 1);
  const int earned = shownScore >= first.score3 ? 3 : shownScore >= first.score2 ? 2 : 1;
  EXPECT_EQ(StoredInt(app, "level_stars_1"), earned) << "for " << shownScore << " points";

  app.Tap("MapButton");
  app.WaitForScene("VizeRovir_LevelScene");
  const std::vector<Engine::Vec3> onTheWon = app.Find("Character");
  app.Step(2.5);
  // Level 2 is open now, and level 3 still locked; the character has walked from the won level up to it.
  const Look map = app.See();
  EXPECT_TRUE(map.Shows("2"));
  EXPECT_FALSE(map.Shows("3"));
  const std::vector<Engine::Vec3> onTheNext = app.Find("Character");
  const std::optional<Look::Target> next = map.Find("Level2");
  ASSERT_TRUE(onTheWon.size() == 1 && onTheNext.size() == 1 && next);
  EXPECT_GT(onTheNext[0].x - onTheWon[0].x, 100) << "level 2 lies to the right of level 1";
  EXPECT_NEAR(onTheNext[0].x, next->position.x, 40);

  app.Tap("HomeButton");
  app.WaitForScene("VizeRovir_HomeScene");
  app.Step(1);
  app.Press("back");
  app.Tap("Sair");
  app.WaitForScene("IslandsScene");
  app.WaitForText("Ilha dos Doces");
  EXPECT_TRUE(app.See().errors.empty()) << app.See().Describe();
}

TEST(CandyJourney, DoubleTapsActOnce) {
  Driver app(ReturningChild(0, {.start = "VizeRovir_LevelScene"}));
  app.Step(1.5);
  // Two quick taps on play open one game.
  app.Tap("Level1");
  const Vec2 play = app.WaitFor("StartGamePopup/Panel/Buttons/Jogar").position;
  app.Step(0.6);
  app.TapAt(play);
  app.TapAt(play);
  app.WaitForScene("VizeRovir_GameScene");
  app.Step(2);
  EXPECT_EQ(app.See().scenes.size(), 1u) << app.See().Describe();
  app.Step(2);

  // Two quick taps on leaving the level take one life.
  app.Tap("SettingsButton");
  app.Tap("InGameSettingsPopup/Panel/Buttons/ExitButton");
  const Vec2 exit = app.WaitFor("ExitGamePopup/Panel/Buttons/ExitButton").position;
  app.Step(0.6);
  app.TapAt(exit);
  app.TapAt(exit);
  app.WaitForScene("VizeRovir_LevelScene");
  app.Step(1.5);
  const Look map = app.See();
  const auto shows = [&map](const std::string& text) {
    return std::ranges::any_of(map.texts, [&](const Look::Text& shown) { return shown.text == text; });
  };
  EXPECT_TRUE(shows("4")) << map.Describe();
  EXPECT_FALSE(shows("3"));
  EXPECT_FALSE(shows("Cheio"));
}

bool ShowsExactly(const Look& look, const std::string& text) {
  return std::ranges::any_of(look.texts, [&](const Look::Text& shown) { return shown.text == text; });
}

TEST(CandyJourney, ATimeLevelHeldUnderPauseLostContinuedForCoinsThenForTooFewThenGivenUp) {
  // The fifth level gives a minute for a score, and nothing is played.
  Driver app(ReturningChild(100, {.start = "VizeRovir_GameScene", .store = {{"next_level", 5}}}));
  // The back key pauses play only: over the goals it does nothing, and the goals go on to start play.
  app.Step(1);
  app.Press("back");
  app.Step(0.3);
  EXPECT_TRUE(app.See().Shows("Objetivos"));
  EXPECT_FALSE(app.See().Find("InGameSettingsPopup/Panel/Buttons/ResumeButton"));
  app.Step(1.25);
  EXPECT_TRUE(ShowsExactly(app.See(), "00:59")) << "play begins a second down";
  app.Step(1.5);
  app.Tap("SettingsButton");
  app.Step(1);
  const Look paused = app.See();
  app.Step(20);
  EXPECT_EQ(paused.texts[1].text, app.See().texts[1].text) << "the pause menu holds the clock";
  // The pause button lies over its own menu, and closes it.
  app.Tap("SettingsButton");
  app.Step(0.6);
  EXPECT_FALSE(app.See().Find("InGameSettingsPopup/Panel/Buttons/ResumeButton"));
  const auto outOfTime = [](const Look& look) {
    return look.Find("NoMovesOrTimePopup/Panel/Buttons/PlayButton").has_value();
  };
  app.WaitUntil("the end of the time", outOfTime, 90);
  app.Step(0.6);
  EXPECT_TRUE(app.See().Shows("Seu tempo Acabou!"));
  // Once the level has ended, the back key neither pauses nor closes the question.
  app.Press("back");
  app.Step(0.6);
  EXPECT_TRUE(outOfTime(app.See()));
  EXPECT_FALSE(app.See().Find("InGameSettingsPopup/Panel/Buttons/ResumeButton"));
  app.Tap("NoMovesOrTimePopup/Panel/Buttons/PlayButton");
  app.Step(1);
  EXPECT_TRUE(ShowsExactly(app.See(), "00:14")) << "fifteen more seconds";
  app.WaitUntil("the end of the time", outOfTime, 90);
  app.Step(0.6);
  // 40 coins are too few for more: the advert's offer comes, and closed, the offer again.
  app.Tap("NoMovesOrTimePopup/Panel/Buttons/PlayButton");
  app.WaitFor("BuyCoinsWithAdPopup/Panel/CloseButton");
  app.Step(0.6);
  app.Tap("BuyCoinsWithAdPopup/Panel/CloseButton");
  app.WaitFor("NoMovesOrTimePopup/Panel/Buttons/ExitButton");
  app.Step(0.6);
  app.Tap("NoMovesOrTimePopup/Panel/Buttons/ExitButton");
  app.WaitFor("LosePopup/Panel/Buttons/MapButton");
  app.Step(0.6);
  app.Tap("LosePopup/Panel/Buttons/MapButton");
  app.WaitForScene("VizeRovir_LevelScene");
  app.Step(1.5);
  const Look map = app.See();
  EXPECT_TRUE(ShowsExactly(map, "4")) << map.Describe();
  EXPECT_TRUE(map.Shows("29:5")) << "the next life's countdown";
  EXPECT_FALSE(ShowsExactly(map, "Cheio"));
  // Half an hour later the life is back, and the lives are full. Each second of the countdown ends on a frame, so
  // the wait runs a little longer than the clock.
  app.Step(1860);
  const Look full = app.See();
  EXPECT_TRUE(ShowsExactly(full, "5")) << full.Describe();
  EXPECT_TRUE(ShowsExactly(full, "Cheio"));
}

TEST(CandyJourney, ABoosterBoughtWithTooFewAndEnoughCoinsOutlastsARestartAndSpendsNoMove) {
  Driver app(ReturningChild(100, {.start = "VizeRovir_GameScene"}));
  app.Step(3.5);
  app.Tap("BombBooster");
  app.Tap("BuyBoostersPopup/Panel/Buttons/BuyButton");
  // Too few coins: the shop closes and says so, and takes nothing.
  app.WaitForText("Você não tem moedas suficientes.");
  app.Step(0.6);
  EXPECT_FALSE(app.See().Find("BuyBoostersPopup/Panel/Buttons/BuyButton"));
  app.Tap("NotEnoughCoins/Panel/Buttons/OkButton");
  app.Step(0.8);
  app.Tap("LollipopBooster");
  app.Tap("BuyBoostersPopup/Panel/Buttons/BuyButton");
  app.Step(1);
  EXPECT_TRUE(ShowsExactly(app.See(), "1")) << app.See().Describe();

  app.Restart();
  app.Step(3.5);
  ASSERT_TRUE(ShowsExactly(app.See(), "1")) << "the bought booster was kept";
  // While it waits for its target the cover darkens both columns and takes their taps: a tap on the pause button is a
  // tap beside the board, which puts the booster away unused.
  const Vec2 pause = app.WaitFor("SettingsButton").position;
  app.Tap("LollipopBooster");
  app.WaitForText("Selecione um espaço para o Pirulito:");
  app.Step(0.5);
  app.TapAt(pause);
  app.Step(0.5);
  EXPECT_FALSE(app.See().Shows("Selecione"));
  EXPECT_FALSE(app.See().Find("InGameSettingsPopup/Panel/Buttons/ResumeButton"));
  EXPECT_TRUE(ShowsExactly(app.See(), "1"));
  app.Tap("LollipopBooster");
  EXPECT_TRUE(app.WaitForText("Selecione um espaço para o Pirulito:").Shows("16"));
  app.Step(0.5);
  app.TapAt(app.WaitFor("Board/Pieces/RedCandy").position);
  app.Step(2.5);
  const Look used = app.See();
  EXPECT_FALSE(ShowsExactly(used, "1")) << "the booster was used";
  EXPECT_TRUE(ShowsExactly(used, "16")) << "and no move with it";
  EXPECT_FALSE(used.Shows("Selecione"));
}

TEST(CandyJourney, TheCharacterChosenOutlastsARestartAndAnEraseLocksTheLevelsAgain) {
  Driver app(ReturningChild(0, {.start = "VizeRovir_HomeScene", .store = {{"next_level", 4}, {"level_stars_2", 3}}}));
  app.Step(1.5);
  app.Tap("settingsButton");
  app.Tap("SettingsPopup/Panel/Avatars/BoyButton");
  app.Step(0.5);
  // The music slider moved to 0 stops the tune.
  ASSERT_FALSE(app.See().sounds.empty());
  const Vec2 slider = app.WaitFor("SettingsPopup/Panel/Switches/MusicSlider/Slider").position;
  app.Drag(slider, slider - Vec2(200, 0));
  app.Step(1);
  EXPECT_TRUE(app.See().sounds.empty()) << app.See().Describe();
  app.Tap("SettingsPopup/Panel/Buttons/EraseButton");
  app.WaitForText("Tem certeza?");
  app.Step(0.6);
  app.Tap("EraseProgressPopup/Panel/Buttons/EraseButton");
  app.WaitForText("Seu progresso foi apagado.");
  EXPECT_EQ(StoredInt(app, "next_level"), 0);
  EXPECT_FALSE(app.Stored("level_stars_2").has_value());

  app.Restart();
  app.Step(1.5);
  app.Tap("settingsButton");
  app.Step(0.8);
  // The boy's card is the chosen one, and the map has only its first level open.
  app.Tap("SettingsPopup/Panel/CloseButton");
  app.Step(0.8);
  app.Tap("Jogar");
  app.WaitForScene("VizeRovir_LevelScene");
  app.Step(1.5);
  EXPECT_TRUE(app.See().Find("Level1"));
  EXPECT_FALSE(ShowsExactly(app.See(), "2"));
  const std::string user = app.Stored("user").value_or("");
  EXPECT_NE(user.find("currentAvatar\\\":1"), std::string::npos) << user.substr(0, 400);
}

TEST(CandyJourney, TheWheelIsFreeThenPricedAndStaysWhileItTurns) {
  Driver app(ReturningChild(300, {.start = "VizeRovir_LevelScene"}));
  app.Step(1.5);
  app.Tap("SpinWheelButton");
  EXPECT_TRUE(app.WaitForText("Giro grátis!").Shows("Girar"));
  app.Step(0.6);
  app.Tap("SpinButton");
  app.Step(0.5);
  app.Tap("SpinWheelPopup/Panel/CloseButton");
  app.Step(0.6);
  EXPECT_TRUE(app.See().Find("SpinButton")) << "a turning wheel keeps its popup";
  app.WaitForText("Você ganhou!");
  app.Step(0.6);
  app.Tap("OkButton");
  app.Step(0.8);
  app.Tap("SpinWheelButton");
  const Look priced = app.WaitForText("Mais um giro?");
  EXPECT_TRUE(ShowsExactly(priced, "100"));
  // The paid spin turns, pays, and the next costs half as much again.
  app.Step(0.6);
  app.Tap("SpinButton");
  app.WaitForText("Você ganhou!");
  app.Step(0.6);
  app.Tap("OkButton");
  app.Step(0.8);
  app.Tap("SpinWheelButton");
  EXPECT_TRUE(ShowsExactly(app.WaitForText("Mais um giro?"), "150"));
}

}  // namespace

namespace {

TEST(CandyJourney, TheMapsPathKeepsBelowItsTopBarAtEverySize) {
  for (const char* size : {"1280x720", "1024x768", "1600x720"}) {
    SCOPED_TRACE(size);
    Driver app(ReturningChild(0, {.start = "VizeRovir_LevelScene", .size = size}));
    app.Step(2.5);
    const Look map = app.See();
    float barBottom = 0;
    for (const Look::Text& text : map.texts) {
      if (text.text == "Cheio") barBottom = text.box.max.y;
    }
    ASSERT_GT(barBottom, 0) << map.Describe();
    int levels = 0;
    for (const Look::Target& target : map.targets) {
      if (target.name.find("Content/Level") == std::string::npos) continue;
      ++levels;
      EXPECT_GT(target.position.y, barBottom) << target.name << " is reached beside the lives and the coins";
    }
    EXPECT_GE(levels, 2);
  }
}

TEST(CandyJourney, ALargeBoardsCellsKeepATwelfthOfTheScreensHeightAtEverySize) {
  for (const auto& [size, height] :
       {std::pair("1280x720", 720), std::pair("1024x768", 768), std::pair("1600x720", 720)}) {
    SCOPED_TRACE(size);
    // Nine by nine, with four goals beside it.
    Driver app(ReturningChild(0, {.start = "VizeRovir_GameScene", .store = {{"next_level", 19}}, .size = size}));
    app.Step(3.5);
    const Look look = app.See();
    float step = 1e9f;
    for (const Look::Target& a : look.targets) {
      for (const Look::Target& b : look.targets) {
        if (a.name.find("Board/Pieces/") == std::string::npos || b.name.find("Board/Pieces/") == std::string::npos)
          continue;
        const float d = std::abs(a.position.x - b.position.x);
        if (d > 4) step = std::min(step, d);
      }
    }
    EXPECT_GE(step, static_cast<float>(height) / 12 - 1) << look.Describe();
  }
}

TEST(CandyJourney, TheMapOpensOnTheNewestLevel) {
  for (const int newest : {12, 30}) {
    SCOPED_TRACE(newest);
    Driver app(ReturningChild(0, {.start = "VizeRovir_LevelScene", .store = {{"next_level", newest}}}));
    app.Step(2.5);
    const Look map = app.See();
    const std::optional<Look::Target> button = map.Find("Level" + std::to_string(newest));
    ASSERT_TRUE(button) << map.Describe();
    EXPECT_GT(button->position.y, 200);
    EXPECT_LT(button->position.y, 600);
    if (newest == 30) continue;
    // The next level is locked: its button does nothing, not even a sound.
    const std::optional<Look::Target> locked = map.Find("Level" + std::to_string(newest + 1));
    ASSERT_TRUE(locked);
    app.TapAt(locked->position);
    app.Step(0.3);
    const Look after = app.See();
    EXPECT_FALSE(after.Find("StartGamePopup/Panel/Buttons/Jogar"));
    EXPECT_FALSE(std::ranges::any_of(after.sounds, [](const std::string& s) {
      return s.find("Error") != std::string::npos;
    })) << after.Describe();
  }
}

}  // namespace

namespace {

TEST(CandyJourney, EachBoosterIsSoldWithItsWordsAndUsedWithItsPromptWithoutAMove) {
  struct Case {
    const char* button;
    const char* name;
    const char* description;
    const char* prompt;
  };
  const Case cases[] = {
      {"LollipopBooster", "Pirulito", "Destroi um doce a sua escolha.", "Selecione um espaço para o Pirulito:"},
      {"BombBooster", "Bombinha", "Destroi todos os doces próximos.", "Selecione um espaço para a Bombinha:"},
      {"SwitchBooster", "Troca Balas", "Troca dois doces de lugar.", "Troque dois doces:"},
      {"ColorBombBooster", "Brigadeirão", "Destroi todos os doces de uma cor a sua escolha.",
       "Selecione um espaço para o Brigadeirão:"},
  };
  Driver app(ReturningChild(1000, {.start = "VizeRovir_GameScene"}));
  app.Step(3.5);
  for (const Case& booster : cases) {
    SCOPED_TRACE(booster.button);
    app.Tap(booster.button);
    const Look shop = app.WaitForText(booster.description);
    EXPECT_TRUE(shop.Shows(booster.name)) << shop.Describe();
    app.Step(0.6);
    app.Tap("BuyBoostersPopup/Panel/Buttons/BuyButton");
    app.Step(1.2);
    ASSERT_FALSE(app.See().Find("BuyBoostersPopup/Panel/Buttons/BuyButton"));

    app.Tap(booster.button);
    EXPECT_TRUE(app.WaitForText(booster.prompt).Shows("16")) << "no move is spent arming it";
    app.Step(0.5);
    const Seen seen = ReadBoard(app.See());
    ASSERT_TRUE(seen.pieces.contains({3, 3}) && seen.pieces.contains({4, 3}));
    if (std::string(booster.button) == "SwitchBooster") {
      app.Drag(seen.pieces.at({3, 3}).position, seen.pieces.at({4, 3}).position, 0.2);
    } else {
      app.TapAt(seen.pieces.at({3, 3}).position);
    }
    // Long enough for the cascade to settle: a booster is not armed before.
    app.Step(6);
    const Look used = app.See();
    EXPECT_FALSE(used.Shows(booster.prompt)) << used.Describe();
    EXPECT_TRUE(ShowsExactly(used, "16")) << "and none using it";
    EXPECT_EQ(std::ranges::count_if(used.texts, [](const Look::Text& text) { return text.text == "+"; }), 4)
        << "the booster bought was spent";
  }
}

}  // namespace

namespace {

TEST(CandyJourney, PlayThenExitOnTheOutOfTimePopupActsOnce) {
  Driver app(ReturningChild(100, {.start = "VizeRovir_GameScene", .store = {{"next_level", 5}}}));
  app.Step(2);
  const auto outOfTime = [](const Look& look) {
    return look.Find("NoMovesOrTimePopup/Panel/Buttons/PlayButton").has_value();
  };
  app.WaitUntil("the end of the time", outOfTime, 90);
  app.Step(0.6);
  const Look asked = app.See();
  const Vec2 play = asked.Find("NoMovesOrTimePopup/Panel/Buttons/PlayButton")->position;
  const Vec2 exit = asked.Find("NoMovesOrTimePopup/Panel/Buttons/ExitButton")->position;
  app.TapAt(play);
  app.TapAt(exit);
  app.Step(1.5);
  // The continuation is bought, and the exit that followed it does nothing.
  const Look playing = app.See();
  EXPECT_TRUE(playing.Shows("00:1")) << playing.Describe();
  EXPECT_FALSE(playing.Find("LosePopup/Panel/Buttons/MapButton"));
  const std::string user = app.Stored("user").value_or("");
  const size_t funds = user.find("Funds");
  ASSERT_NE(funds, std::string::npos);
  EXPECT_EQ(std::atoi(user.c_str() + user.find_first_of("0123456789", funds)), 40) << "paid once";
  app.Tap("SettingsButton");
  app.Tap("InGameSettingsPopup/Panel/Buttons/ExitButton");
  app.Step(0.6);
  app.Tap("ExitGamePopup/Panel/Buttons/ExitButton");
  app.WaitForScene("VizeRovir_LevelScene");
  app.Step(1.5);
  EXPECT_TRUE(ShowsExactly(app.See(), "4")) << "one life, for leaving";
}

}  // namespace

namespace {

TEST(CandyJourney, ALockedBoosterNeitherArmsNorSells) {
  Driver app(ReturningChild(1000, {.start = "VizeRovir_GameScene"}));
  app.Step(3.5);
  app.Tap("BombBooster");
  app.Tap("BuyBoostersPopup/Panel/Buttons/BuyButton");
  app.Step(1.2);
  ASSERT_TRUE(ShowsExactly(app.See(), "1")) << "a bomb in stock";

  // The bomb and the colour bomb are locked on level 28: a press neither arms the one in stock nor sells the other.
  app.options.store = {{"next_level", 28}};
  app.Restart();
  app.Step(3.5);
  for (const char* button : {"BombBooster", "ColorBombBooster"}) {
    SCOPED_TRACE(button);
    app.Tap(button);
    app.Step(1);
    const Look look = app.See();
    EXPECT_FALSE(look.Shows("Selecione")) << look.Describe();
    EXPECT_FALSE(look.Find("BuyBoostersPopup/Panel/Buttons/BuyButton"));
  }
  // The lollipop is not locked there.
  app.Tap("LollipopBooster");
  EXPECT_TRUE(app.WaitForText("Pirulito").Find("BuyBoostersPopup/Panel/Buttons/BuyButton"));
}

}  // namespace

namespace {

/// The switch boosters in the stored profile.
int SwitchesInStock(Driver& app) {
  std::string user = app.Stored("user").value_or("");
  std::erase_if(user, [](char c) { return c == '\\' || c == '"'; });
  const size_t at = user.find("index:2,amount:");
  return at == std::string::npos ? -100 : std::stoi(user.substr(at + 15));
}

TEST(CandyJourney, TwoQuickSwitchesUseOneBooster) {
  Driver app(ReturningChild(1000, {.start = "VizeRovir_GameScene"}));
  app.Step(3.5);
  app.Tap("SwitchBooster");
  app.Tap("BuyBoostersPopup/Panel/Buttons/BuyButton");
  app.Step(1.2);
  ASSERT_EQ(SwitchesInStock(app), 1);
  app.Tap("SwitchBooster");
  app.WaitForText("Troque dois doces:");
  app.Step(0.5);
  const Seen seen = ReadBoard(app.See());
  ASSERT_TRUE(seen.pieces.contains({5, 6}));
  const std::string left = seen.pieces.at({4, 6}).name, right = seen.pieces.at({5, 6}).name;
  ASSERT_NE(left, right);
  // The second exchange, on the bottom row, comes before the first, on the top row, has ended: it is not made.
  app.Drag(seen.pieces.at({0, 0}).position, seen.pieces.at({1, 0}).position, 0.05);
  app.Drag(seen.pieces.at({4, 6}).position, seen.pieces.at({5, 6}).position, 0.05);
  app.Step(6);
  const Seen after = ReadBoard(app.See());
  EXPECT_EQ(after.pieces.at({4, 6}).name, left);
  EXPECT_EQ(after.pieces.at({5, 6}).name, right);
  EXPECT_EQ(SwitchesInStock(app), 0);
  EXPECT_FALSE(app.See().Shows("Troque dois doces:"));
  EXPECT_TRUE(ShowsExactly(app.See(), "16")) << "no move spent";
}

}  // namespace

namespace {

TEST(CandyJourney, AReplayAfterAnAwardTakesSwaps) {
  // The eighteenth level turns the moves left into striped candies when it is won.
  Driver app(ReturningChild(0, {.start = "VizeRovir_GameScene", .store = {{"next_level", 18}}}));
  app.Step(3.5);
  std::set<std::string> shown;
  ASSERT_TRUE(PlayOut(app, "Blue", &shown));
  ASSERT_TRUE(shown.contains("Jogadas extras!")) << "the level was won with moves left";
  app.Step(1.5);
  app.Tap("WinPopup/Panel/Buttons/ReplayButton");
  app.Step(3.5);
  ASSERT_TRUE(ShowsExactly(app.See(), "20")) << app.See().Describe();
  const std::optional<std::pair<Vec2, Vec2>> swap = BestSwap(ReadBoard(app.See()));
  ASSERT_TRUE(swap);
  app.Drag(swap->first, swap->second, 0.2);
  app.Step(1);
  EXPECT_TRUE(ShowsExactly(app.See(), "19")) << "the swap was taken";
}

}  // namespace

namespace {

TEST(CandyJourney, TheGameScreenMakesTheCandyAdvertReadyAsItOpens) {
  Driver app(ReturningChild(0, {.start = "VizeRovir_GameScene"}));
  app.Step(1);
  const std::vector<Call> calls = app.Calls();
  EXPECT_TRUE(std::ranges::any_of(calls, [](const Call& call) {
    return call.method == "loadRewarded" && call.args.find("candyRewarded") != std::string::npos;
  }));
}

}  // namespace

namespace {

TEST(CandyJourney, ABoosterPressedDuringACascadeIsArmedAndStrikesOnceTheBoardSettles) {
  Driver app(ReturningChild(1000, {.start = "VizeRovir_GameScene"}));
  app.Step(3.5);
  app.Tap("LollipopBooster");
  app.Step(0.6);
  app.Tap("BuyBoostersPopup/Panel/Buttons/BuyButton");
  app.Step(1.2);
  const auto swap = BestSwap(ReadBoard(app.See()));
  ASSERT_TRUE(swap);
  app.Drag(swap->first, swap->second, 0.2);
  app.Step(0.3);
  app.Tap("LollipopBooster");
  app.WaitForText("Selecione um espaço para o Pirulito:");
  // It stays armed while the board settles, and then takes its target.
  app.Step(5);
  const Look settled = app.See();
  ASSERT_TRUE(settled.Shows("Selecione um espaço para o Pirulito:"));
  const Seen seen = ReadBoard(settled);
  ASSERT_TRUE(seen.pieces.contains({0, 0}));
  app.TapAt(seen.pieces.at({0, 0}).position);
  app.Step(6);
  const Look used = app.See();
  EXPECT_FALSE(used.Shows("Selecione um espaço para o Pirulito:")) << used.Describe();
  EXPECT_EQ(std::ranges::count_if(used.texts, [](const Look::Text& text) { return text.text == "+"; }), 4)
      << "the booster bought was spent";
}

}  // namespace
