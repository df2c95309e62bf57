#pragma once

#include "engine/core/Json.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

/// A level as its file has it; see docs/levels.md.
struct LevelTemplate {
  struct Speech {
    std::string text;
    /// The key of its sound.
    std::string narration;
    KELVARO_RECORD(text, narration)
  };

  /// The most jumps that still earn three stars.
  int jumpsGoal = 0;
  /// The colours of the rock and of the cave behind it.
  std::string theme = "Amethyst";
  int chestValue = 10;
  /// Of the tutorial triggers, by their index.
  std::vector<Speech> speeches;
  /// A letter for each cell, the top row first.
  std::vector<std::string> map;
  KELVARO_RECORD(jumpsGoal, theme, chestValue, speeches, map)
};

struct LevelInfo {
  LevelTemplate levelTemplate;
  /// From 0; the child sees it plus one.
  int levelIndex = 0;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
