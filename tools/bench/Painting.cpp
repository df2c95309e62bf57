/*
 * Times three things in the colouring book: a brush drag, a bucket fill and the opening of its
 * menu. They run in that order in one loaded scene, on the same canvas, and the paintings that the
 * menu is to list are saved just before it is timed. The brush and menu times include a drawn
 * frame, the fill's does not. The scene is unloaded at the end.
 */
#include "Bench.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "framework/storage/FileHelper.h"
#include "games/toykingdom/painting/Drawable.h"
#include "games/toykingdom/painting/PaintingDialogs.h"
#include "games/toykingdom/painting/PaintingGameSceneManager.h"

namespace Bench {
namespace {

using namespace Vantor::Kelvaro::Minigames::PaintingGame;
using Engine::Ref;
using Engine::Runtime;

constexpr double FRAME = 1.0 / 60;
constexpr int SAVED = 30;

// Gives up without a word after 600 frames, 10 seconds of game time.
void StepUntil(Runtime& runtime, const std::function<bool()>& done) {
  for (int frame = 0; frame < 600 && !done(); ++frame) runtime.StepAndDraw(FRAME);
}

}  // namespace

void Painting(Runtime& runtime) {
  Engine::Packages::InstallAllLocally();
  Engine::Stage::Load(Vantor::Kelvaro::Scenes::PAINT_GAME);
  StepUntil(runtime, [] { return static_cast<bool>(Engine::Stage::FindFirst<PaintingMenuDialog>()); });
  const Ref<PaintingGameSceneManager> manager = Engine::Stage::FindFirst<PaintingGameSceneManager>();
  const Ref<Drawable> canvas = manager->drawable;
  manager->SetupWithPaintingAsset(*PaintingProvider::GetPaintingAssetWithID(0));
  StepUntil(runtime, [&] { return canvas->HasCanvas(); });
  for (int i = 0; i < 60; ++i) runtime.StepAndDraw(FRAME);

  // A dab of the default width, a little further on each frame, drawn as a line from the last.
  int step = 0;
  Measure("a frame of a brush drag on the colouring book's canvas", 300, [&] {
    // Rows of 90 dabs, 0.1 apart: step 0 is at -4.5, -4, step 89 at 4.4, -4, and step 90 starts
    // the next row at -4.5, -2.5. The 300 repeats reach into the fourth row.
    const float x = -4.5f + (step % 90) * 0.1f, y = -4 + (step / 90) * 1.5f;
    canvas->PenBrush({x, y});
    ++step;
    runtime.StepAndDraw(FRAME);
  });
  Measure("a bucket fill of the whole blank canvas", 20, [&] {
    // Swaps between red and blue, so that a fill does not meet its own colour from the repeat
    // before.
    Drawable::Pen_Colour =
        Drawable::Pen_Colour == Engine::Color(1, 0, 0, 1) ? Engine::Color(0, 0, 1, 1) : Engine::Color(1, 0, 0, 1);
    canvas->BucketFill({512, 512});
  });

  for (int i = 0; i < SAVED; ++i) {
    // The number at the end keeps the names apart. The menu's label below says 30 in words of its
    // own, so it has to change together with SAVED.
    const std::string stem = "Painting_0_2025_1_1_10_0_" + std::to_string(i);
    Drawable::TakeSnapFromCamera(*canvas->renderCam, stem, true);
    PaintingProvider::Instance().SavePaintingData({0, stem, stem + Drawable::THUMB_SUFFIX});
  }
  Measure("opening the colouring book's menu with 30 paintings", 10, [&] {
    // Clears the menu of the repeat before, so that menus do not pile up; this is part of the time
    // measured.
    for (const Ref<PaintingMenuDialog>& menu : Engine::Stage::FindAll<PaintingMenuDialog>()) DestroyNow(menu->Object());
    PaintingMenuDialog::ShowWithCloseButtonActive(true, manager);
    runtime.StepAndDraw(FRAME);
  });
  Engine::Stage::Unload(Engine::Stage::Active());
  runtime.StepAndDraw(FRAME);
}

}  // namespace Bench
