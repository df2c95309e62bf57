// Proves the candy levels over many seeds and writes the table of how the players fare.
//
//   kelvaro-candy-proof [--seeds 1000] [--levels 1-30] [--out docs/candy-levels.md]
#include <fmt/format.h>

#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "candy-proof/Players.h"

// Returns 0 when no attempt reported a fault and 1 otherwise, so a script can rely on the exit
// code. Win rates do not affect it.
int main(int argc, char** argv) {
  int seeds = 1000, first = 1, last = 30;
  std::string out;
  bool verbose = false;
  std::string folder = CANDY_CONTENT;
  // Options are read in pairs, so each needs a value, even --verbose, which is on only for "1". A
  // last argument without a partner is not read.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--seeds") seeds = std::stoi(value);
    if (option == "--levels") {
      const size_t dash = value.find('-');
      // "3-7" gives levels 3 to 7. Without a dash, substr takes the whole text and "5" gives level
      // 5 alone.
      first = std::stoi(value.substr(0, dash));
      last = dash == std::string::npos ? first : std::stoi(value.substr(dash + 1));
    }
    if (option == "--out") out = value;
    if (option == "--content") folder = value;
    if (option == "--verbose") verbose = value == "1";
  }
  using namespace CandyProof;
  const GameConfiguration config = ReadConfiguration(folder);
  std::string table = "| Level | Greedy wins | Random wins | Three stars | Greedy moves |\n|---|---|---|---|---|\n";
  bool sound = true;
  for (int number = first; number <= last; ++number) {
    const Level level = ReadLevel(folder, number);
    std::vector<std::future<std::pair<Attempt, Attempt>>> runs;
    for (int seed = 1; seed <= seeds; ++seed) {
      // The seed is captured by value because the loop changes it while tasks run. The level and
      // configuration are captured by reference, which holds because every future is collected
      // before the level goes out of scope.
      runs.push_back(std::async(std::launch::async, [&, seed] {
        return std::pair(Play(level, config, seed, Style::Greedy), Play(level, config, seed, Style::Random));
      }));
      // Keeps the number of threads down. With the seventh task started, this waits for the first,
      // with the eighth for the second, so at most six are unfinished when the next one starts.
      if (runs.size() > 6) runs[runs.size() - 7].wait();
    }
    int greedy = 0, random = 0, three = 0, moves = 0, starless = 0;
    std::vector<int> scores;
    // Results are collected in seed order, so the totals and the order of fault messages do not
    // depend on which thread ends first.
    for (auto& run : runs) {
      const auto [g, r] = run.get();
      if (g.won) scores.push_back(g.score);
      // Counts wins without a star for both styles, while the scores, three-star wins and moves
      // come from the greedy player alone.
      starless += (g.won && g.stars == 0) + (r.won && r.stars == 0);
      for (const Attempt* a : {&g, &r}) {
        if (!a->fault.empty()) fmt::print(stderr, "level {}: {}\n", number, a->fault), sound = false;
      }
      greedy += g.won, random += r.won, three += g.won && g.stars == 3, moves += g.moves;
    }
    const auto percent = [&](int n) { return fmt::format("{:.1f} %", 100.0 * n / seeds); };
    const std::string row = fmt::format("| {} | {} | {} | {} | {:.1f} |\n", number, percent(greedy), percent(random),
                                        percent(three), double(moves) / seeds);
    fmt::print("{}", row);
    std::ranges::sort(scores);
    // The index is cut down to a whole number: with 10 scores, q = 0.5 gives 4.5 and so the fifth
    // lowest. Without a win it answers 0.
    const auto at = [&](double q) { return scores.empty() ? 0 : scores[static_cast<size_t>(q * (scores.size() - 1))]; };
    if (verbose) {
      fmt::print(stderr, "  level {} scores {} {} {} {}, wins without a star {}\n", number, at(0), at(0.5), at(0.85),
                 at(1), starless);
    }
    std::fflush(stdout);
    table += row;
  }
  if (!out.empty()) std::ofstream(out) << table;
  return sound ? 0 : 1;
}
