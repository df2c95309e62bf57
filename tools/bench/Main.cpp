#include <fmt/format.h>

#include <algorithm>
#include <chrono>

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
    std::filesystem::remove_all(options.dataDir);
    Vantor::Application application(options);

    fmt::print("| What | Median | 99th percentile | Longest |\n|---|---|---|---|\n");
    Bench::Sprites(application.GetRuntime());
    Bench::SaveProfile();
    Bench::VideoGrid(application.GetRuntime());
    Bench::Physics3D(application.GetRuntime());
    Bench::World3D(application.GetRuntime());
    Bench::Slither(application.GetRuntime());
    Bench::Session(application.GetRuntime());
    Bench::Painting(application.GetRuntime());
    Bench::LavaFloor(application.GetRuntime());
    Bench::Candy(application.GetRuntime());
  });
}
