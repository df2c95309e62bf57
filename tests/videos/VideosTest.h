// What the videos section's journeys share: a child on the home screen, and a few looks at it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ReturningChild.h"

namespace Testing {

/// The sample library's newest episode but the club's, in the grid's first cell.
inline constexpr char NEWEST[] = "Os Veltranos vão à Lua";

class VideosJourney : public testing::Test {
 protected:
  /// Opens the home screen, on the videos section, at the phone's size unless `options` say otherwise.
  void Open(DriverOptions options = {}) {
    options.start = "HomeScene";
    app.emplace(ReturningChild(0, std::move(options)));
  }

  /// The section's grid shows this title.
  void WaitForCell(const std::string& title) { app->WaitForText(title); }
  void WaitForPlayer(const std::string& title) {
    app->WaitUntil("the player with \"" + title + "\"",
                   [&](const Look& look) { return look.overlay == "player" && look.Shows(title); });
  }
  /// Until the player has gone and the app is in front again.
  void ClosePlayer() {
    app->Tap("CloseButton");
    app->WaitUntil("the app in front", [](const Look& look) { return look.overlay.empty(); });
  }
  /// Marks the newest episode as a favourite, in the player.
  void FavouriteTheNewest() {
    WaitForCell(NEWEST);
    app->Tap("Cell0");
    WaitForPlayer(NEWEST);
    app->Tap("HeartButton");
    ClosePlayer();
  }
  bool MusicPlays() { return app->See().Plays("home_theme"); }
  int Count(const std::string& text) {
    const std::vector<Look::Text> texts = app->See().texts;
    return std::ranges::count(texts, text, &Look::Text::text);
  }
  std::filesystem::path Storage() { return app->DataDir() / "storage/resources"; }

  std::optional<Driver> app;
};

}  // namespace Testing
