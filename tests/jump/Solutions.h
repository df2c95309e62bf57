// The recorded way through each level: the drags that `kelvaro-jump-solver` found, kept under solutions/.
#pragma once

#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "jump-solver/Playthrough.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

inline std::filesystem::path SolutionsFolder() { return JUMP_SOLUTIONS; }

/// Of a level as the child counts it, from 1.
inline Solution LoadSolution(int level) {
  const auto file = SolutionsFolder() / fmt::format("Level{:02}.json", level);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::optional<Solution> solution = Json::Read<Solution>(text.str());
  if (!solution || solution->drags.empty()) throw std::runtime_error("No solution in " + file.string());
  return *solution;
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
