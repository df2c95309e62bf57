// Finds a solution to a level of the jump adventure, and prints it as JSON:
//
//   build/kelvaro-jump-solver 7 > tests/jump/solutions/Level07.json
//
// It plays the real game. Wherever the character rests, the process forks once for each drag that it could make, which
// is the cheapest way to save and restore everything. It then goes on, depth first, from the landings nearest to the
// rope, judging each drag together with its neighbours so that a slightly different one would do as well.
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <deque>
#include <iostream>

#include "games/runner/jump/level/LevelSceneManager.h"
#include "games/runner/jump/scenes/Mine.h"
#include "jump-solver/Playthrough.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

constexpr int FIRST_ANGLE = 30, ANGLE_STEP = 6, ANGLES = 21;
constexpr int FIRST_STRENGTH = 50, STRENGTH_STEP = 8, STRENGTHS = 7;
constexpr int BRANCHES = 3;
/// The distance of a drag that never lands.
constexpr float FAR = 100;

/// Runs `work` in a copy of this process, and answers its text.
std::string InFork(const std::function<std::string()>& work) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    const std::string text = work();
    _exit(write(ends[1], text.data(), text.size()) < 0);
  }
  close(ends[1]);
  std::string text;
  char buffer[1024];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return text;
}

using Drags = std::vector<SlingDrag>;

class Search {
 public:
  Search(Playthrough& game, const LevelTemplate& level) : game_(game), grid_(level.map) {
    for (const Cell& cell : grid_.Cells()) places_[grid_.At(cell)] = cell;
    Flood();
  }

  /// Empty if there is no way within that many jumps.
  Drags From(int jumpsLeft, std::vector<Vec2> visited = {}) {
    if (jumpsLeft == 0) return {};
    visited.push_back(game_.Position());
    int branches = 0;
    for (const Try& best : RankedTries()) {
      const auto isNear = [&](Vec2 place) { return glm::distance(place, best.landing) < 1.5f; };
      if (best.distance > 0 && std::ranges::any_of(visited, isNear)) continue;
      if (best.distance == 0) return {best.drag};
      if (++branches > BRANCHES) break;
      const auto goOn = [&] { return Json::Write(game_.Play(best.drag) ? From(jumpsLeft - 1, visited) : Drags()); };
      Drags rest = Json::Read<Drags>(InFork(goOn)).value_or(Drags());
      if (!rest.empty()) return rest.insert(rest.begin(), best.drag), rest;
      visited.push_back(best.landing);
    }
    return {};
  }

 private:
  struct Try {
    SlingDrag drag;
    Vec2 landing;
    /// To the rope: from the landing, and the mean over this drag and its neighbours.
    float distance = FAR, score = FAR;
    KELVARO_RECORD(drag, landing, distance, score)
  };

  /// Counts the cells from the rope to each open cell, also through the portals.
  void Flood() {
    std::deque<Cell> open{places_.at('R')};
    distances_[{open[0].x, open[0].y}] = 1;
    for (; !open.empty(); open.pop_front()) {
      const Cell cell = open.front();
      std::vector<Cell> next{cell + Cell(1, 0), cell - Cell(1, 0), cell + Cell(0, 1), cell - Cell(0, 1)};
      if (grid_.At(cell) == 'B') next.push_back(places_.at('A'));
      for (const Cell& other : next) {
        const int distance = distances_.at({cell.x, cell.y}) + 1;
        if (!grid_.IsRock(other) && distances_.try_emplace({other.x, other.y}, distance).second) open.push_back(other);
      }
    }
  }

  Try Attempt(const SlingDrag& drag) {
    if (!game_.Release(drag)) return {drag};
    const Cell cell = glm::floor(game_.Position());
    const auto found = distances_.find({cell.x, cell.y});
    return {drag, game_.Position(), game_.HasReachedRope() ? 0 : found == distances_.end() ? FAR : found->second};
  }

  /// Every angle and strength, after one wait.
  std::vector<Try> Sweep(int wait) {
    game_.Press(wait);
    std::vector<Try> tries;
    for (int i = 0; i < ANGLES * STRENGTHS; ++i) {
      const SlingDrag drag{FIRST_ANGLE + i / STRENGTHS * ANGLE_STEP, FIRST_STRENGTH + i % STRENGTHS * STRENGTH_STEP,
                           wait};
      tries.push_back(Json::Read<Try>(InFork([&] { return Json::Write(Attempt(drag)); })).value_or(Try{drag}));
    }
    for (int i = 0; i < std::ssize(tries); ++i) {
      const auto beside = [&](int angles, int strengths) {
        const int angle = std::clamp(i / STRENGTHS + angles, 0, ANGLES - 1);
        const int strength = std::clamp(i % STRENGTHS + strengths, 0, STRENGTHS - 1);
        return std::max(tries[i].distance, tries[angle * STRENGTHS + strength].distance);
      };
      tries[i].score = (beside(-1, 0) + beside(1, 0) + beside(0, -1) + beside(0, 1) + tries[i].distance) / 5;
    }
    return tries;
  }

  std::vector<Try> RankedTries() {
    const bool moving = places_.contains('H') || places_.contains('V');
    std::vector<Try> all;
    for (const int wait : moving ? std::vector{0, 2, 4} : std::vector{0}) {
      const auto tries = Json::Read<std::vector<Try>>(InFork([&] { return Json::Write(Sweep(wait)); })).value();
      all.insert(all.end(), tries.begin(), tries.end());
    }
    std::ranges::stable_sort(all, {}, &Try::score);
    return all;
  }

  Playthrough& game_;
  Mine::Grid grid_;
  /// A cell of each letter.
  std::map<char, Cell> places_;
  std::map<std::pair<int, int>, int> distances_;
};

std::optional<Solution> Solve(int levelIndex, const std::filesystem::path& dataDir) {
  Runtime runtime({.stepped = true, .dataDir = dataDir, .contentDir = Runtime::ProgramDir() / "content", .seed = 1});
  Playthrough game(runtime);
  if (!game.Open(levelIndex)) return std::nullopt;
  const LevelTemplate& level = LevelSceneManager::Instance->levelInfo.levelTemplate;
  Search search(game, level);
  Solution solution{search.From(level.jumpsGoal)};
  if (solution.drags.empty()) return std::nullopt;
  if (!game.BreakPlatforms()) return solution;
  solution.afterBreaking = search.From(level.jumpsGoal);
  return solution.afterBreaking.empty() ? std::nullopt : std::optional(solution);
}

}  // namespace

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure

int main(int argc, char** argv) {
  const int level = argc == 2 ? std::atoi(argv[1]) : 0;
  if (level < 1) {
    std::cerr << "Usage: kelvaro-jump-solver LEVEL (from 1)\n";
    return 2;
  }
  const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("kelvaro-jump-solver-{}", getpid());
  const auto solution = Vantor::Kelvaro::Modules::Games::JumpAdventure::Solve(level - 1, dataDir);
  std::filesystem::remove_all(dataDir);
  if (!solution) {
    std::cerr << "Found no way through level " << level << " within its goal\n";
    return 1;
  }
  std::cout << Engine::Json::Write(*solution) << '\n';
}
