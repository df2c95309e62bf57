#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Bench.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "framework/storage/BuildSettings.h"
#include "server/ContentServer.h"
#include "videos/grid/VideoGridController.h"

namespace Bench {
namespace {

using namespace Vantor::Kelvaro::Videos;
using Engine::Ref;
using Engine::Runtime;

constexpr int EPISODES = 2000;
constexpr double FRAME = 1.0 / 30;
/// Long enough for the catalogue and every cell's picture to arrive.
constexpr int MOST_FRAMES = 900;
constexpr int ROUNDS = 5;
constexpr int FRAMES_AFTER = 15;
const std::vector<std::string> TAGS = {"AppOsVeltranos", "AppDorvessa", "AppQuenloeZia", "AppClipeMusical",
                                       "ClubeDoQuenlo"};

/// A library of many episodes that share the sample library's pictures and clips. Episode 0 is the newest.
std::filesystem::path WriteLibrary() {
  const std::filesystem::path sample = Runtime::ProgramDir() / "content/server";
  const std::filesystem::path folder = Runtime::ProgramDir() / "bench-library";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "episodes");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(sample / "episodes")) {
    if (entry.path().extension() != ".jpg") continue;
    std::filesystem::copy_file(entry.path(), folder / "episodes" / entry.path().filename());
    files.push_back("episodes/" + entry.path().stem().string());
  }
  std::ranges::sort(files);

  nlohmann::json videos = nlohmann::json::array();
  for (int i = 0; i < EPISODES; ++i) {
    videos.push_back({{"id", 10000 + i},
                      {"title", fmt::format("Episódio número {}", i + 1)},
                      {"file", files[i % files.size()]},
                      {"seconds", 15},
                      {"tags", {TAGS[i % TAGS.size()]}},
                      {"daysAgo", 0.1 + i * 0.25}});
  }
  std::ofstream(folder / "library.json") << nlohmann::json{{"videos", videos}, {"playlists", nlohmann::json::array()}};
  return std::filesystem::canonical(folder);
}

/// Whether every cell in use shows its episode's picture and title.
bool Filled(const VideoGridController& grid) {
  return grid.content && std::ranges::all_of(grid.gridElements, [](const Ref<GridElement>& cell) {
           return !cell->Object().IsActiveSelf() || (cell->isInitialized && !cell->goSpinner.IsActiveSelf());
         });
}

/// Runs frames until the grid has filled its cells and a little longer, for the pictures that come into view, and
/// answers how long each took.
std::vector<double> FillGrid(Runtime& runtime, Ref<VideoGridController>& grid) {
  std::vector<double> milliseconds;
  int after = 0;
  for (int frame = 0; frame < MOST_FRAMES && after < FRAMES_AFTER; ++frame) {
    if (frame > 0 && grid && Filled(*grid)) ++after;
    const auto start = std::chrono::steady_clock::now();
    runtime.StepAndDraw(FRAME);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // As on a device, the frames keep their pace while the network answers.
    if (Runtime::IsWaitingForOutside()) std::this_thread::sleep_until(start + std::chrono::duration<double>(FRAME));
    grid = VideoGridController::Active();
  }
  if (!grid || !Filled(*grid)) throw std::runtime_error("the grid did not fill");
  return milliseconds;
}

/// The newest episodes, newest first; the club's newest stands in the header instead.
void ExpectNewest(const VideoGridController& grid) {
  std::vector<int> expected;
  for (int i = 0; std::ssize(expected) < std::ssize(grid.gridElements); ++i) {
    if (i != std::ssize(TAGS) - 1) expected.push_back(10000 + i);
  }
  for (size_t cell = 0; cell < grid.gridElements.size(); ++cell) {
    if (grid.gridElements[cell]->video.id != expected[cell]) {
      throw std::runtime_error(fmt::format("cell {} holds episode {}", cell, grid.gridElements[cell]->video.id));
    }
  }
}

}  // namespace

void VideoGrid(Runtime& runtime) {
  const Server::ContentServer server({.root = WriteLibrary()});
  Vantor::Marrek::BuildSettings::Set(Vantor::Marrek::BuildSettings::CONTENT_SERVER, server.BaseUrl());
  // The permission's prompt would stand in front, and hold the app.
  Engine::Store::SetInt("NotificationPermissionReqest", 1);
  Engine::Packages::InstallAllLocally();
  Engine::Time::SetFrameRate(30);
  Engine::Stage::Load("HomeScene");

  Ref<VideoGridController> grid;
  std::vector<double> milliseconds = FillGrid(runtime, grid);
  ExpectNewest(*grid);
  // The first frame builds the home screen and the hub behind it, whatever the catalogue.
  Report("the frame that builds the home screen", {milliseconds.front()});
  Report(fmt::format("a frame of the home screen after that, until {} episodes fill the grid", EPISODES),
         {milliseconds.begin() + 1, milliseconds.end()});

  // As after the hour, or the next time the app runs: the catalogue is fetched and read again, and the pictures are
  // read from their files.
  milliseconds.clear();
  for (int round = 0; round < ROUNDS; ++round) {
    VideoGridController::lastLoadDictionary[APP_RECENTS] = CatalogueReader::NEVER_LOADED;
    VideoGridController::shouldReloadContent = true;
    std::ranges::copy(FillGrid(runtime, grid), std::back_inserter(milliseconds));
    ExpectNewest(*grid);
  }
  const std::string file = CatalogueReader::FileOf(APP_RECENTS);
  Measure("reading a catalogue of 2,000 episodes", 20, [&] {
    if (!Content::GetFromJson(FileHelper::ReadJsonFromDownloads(file))) throw std::runtime_error("no catalogue");
  });
  const std::string thumb = grid->gridElements.front()->video.ThumbFileName();
  Measure("reading an episode's thumbnail into a texture", 20, [&] {
    FileHelper::ClearTextureDictionary();
    if (!FileHelper::GetTextureFromDownloads(thumb)) throw std::runtime_error("no thumbnail");
  });
  Report(fmt::format("a frame while {} episodes are fetched again and fill the grid's {} cells", EPISODES,
                     grid->gridElements.size()),
         milliseconds);
}

}  // namespace Bench
