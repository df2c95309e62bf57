/*
 * Runs the benchmarks inside the real application and prints their times as one Markdown table.
 * The options are set first, then the application is built, then the groups run in a fixed order,
 * with Measure passing its times on to Report for printing. The groups that draw share one
 * runtime, so each starts from the state that the one before it left.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Bench.h"
#include "main/Application.h"

void Bench::Measure(const std::string& what, int repeats, const std::function<void()>& work) {
  std::vector<double> milliseconds;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Report(what, std::move(milliseconds));
}

// Needs at least one time. The indices round down: of 300 sorted times the median is at index 150
// and the 99th percentile at 297, and with 100 times or fewer that percentile is the longest.
void Bench::Report(const std::string& what, std::vector<double> milliseconds) {
  std::ranges::sort(milliseconds);
  const size_t count = milliseconds.size();
  fmt::print("| {} | {:.2f} ms | {:.2f} ms | {:.2f} ms |\n", what, milliseconds[count / 2],
             milliseconds[count * 99 / 100], milliseconds.back());
}

int main(int argc, char** argv) {
  return Vantor::Application::Main(argc, argv, {}, [](Engine::RuntimeOptions options) {
    options.stepped = true;
    options.seed = 1;
    // The benchmarks write a profile, and must not write the user's.
    options.dataDir = Engine::Runtime::ProgramDir() / "bench-data";
    // Emptied before the application is built, so that no profile from an earlier run is there to
    // load.
    std::filesystem::remove_all(options.dataDir);
    Vantor::Application application(options);

    fmt::print("| What | Median | 99th percentile | Longest |\n|---|---|---|---|\n");
    // KELVARO_BENCH=World runs only the rows whose group is named so.
    const char* only = std::getenv("KELVARO_BENCH");
    const auto run = [&](std::string_view group, void (*rows)(Engine::Runtime&)) {
      if (!only || group == only) rows(application.GetRuntime());
    };
    run("Sprites", Bench::Sprites);
    // Takes no runtime, so it does not fit the function pointer of run and makes the same test
    // itself.
    if (!only || std::string_view(only) == "SaveProfile") Bench::SaveProfile();
    run("VideoGrid", Bench::VideoGrid);
    run("Physics3D", Bench::Physics3D);
    run("World3D", Bench::World3D);
    run("Slither", Bench::Slither);
    run("Session", Bench::Session);
    run("Painting", Bench::Painting);
    run("LavaFloor", Bench::LavaFloor);
    run("Candy", Bench::Candy);
    run("World", Bench::World);
  });
}
