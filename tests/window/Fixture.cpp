// A scene with a little of everything, in a real window and in real time. It prints what happens to it, for
// check_window.py to read. Usage: window-fixture DATA_DIR
#include <iostream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "engine/render/Particles.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/video/VideoPlayer.h"

namespace {

using namespace Engine;

constexpr Color INK = Color::Hex(0x4D22AD);
constexpr int ROWS = 12;

// std::endl flushes, so a reader on the other end of a pipe gets each event when it happens and
// not when the buffer fills.
void Report(const std::string& event) { std::cout << event << std::endl; }

/// Throws a small party when the button is clicked.
class Party : public Component {
 public:
  // Starts everything at once and returns. "clicked" is printed first; "spun" and "film ended"
  // follow on their own, when the turn and the film are over.
  void Begin() {
    Report("clicked");
    sound->Play();
    confetti->Emit(40);
    film->Play();
    StartRoutine(Spin());
  }

  // BuildScene fills these in after adding the component. OnStart and Begin use them without
  // checking, so each must be set before the scene starts.
  Node star;
  Ref<AudioSource> sound;
  Ref<Particles> confetti;
  Ref<VideoPlayer> film;
  Ref<RawImage> screen;

 protected:
  void OnStart() override {
    // The picture is taken when the film reports that it is prepared, so the screen gets its
    // texture then and not while the scene is built.
    film->onPrepared.Connect(this, [this] { screen->texture = film->Picture(); });
    film->onEnd.Connect(this, [] { Report("film ended"); });
    After(NextFrame(), [] { Report("ready"); });
  }

  void OnUpdate() override {
    if (Input::WasPressed(Key::Back)) Runtime::Quit();
  }

 private:
  Routine Spin() {
    // The routine is suspended here for the 0.6 seconds of the turn. OutBack swings a little past
    // the full circle and returns, so the star ends as it began.
    co_await Tween::RotateBy(star, 360, 0.6f).Ease(Ease::OutBack);
    Report("spun");
  }
};

void BuildList(Node canvas) {
  const Node frame = Ui::Picture(canvas, "Window/Frame").At(Anchor::RIGHT, {-480, 0});
  frame.Add<Mask>().showImage = true;
  const Node content = Ui::ScrollList(frame, VERTICAL, {.spacing = 16})->content;
  for (int number = 1; number <= ROWS; ++number) {
    const Widget row = Ui::PictureButton(content, "Window/Row");
    Ui::Text(row, "Episódio " + std::to_string(number), {.size = 72, .outline = INK}).Stretch({0, 0, 0, 24});
    // The number is captured by value, so each row keeps its own: the third prints "row 3" long
    // after the loop has ended.
    row->onClick.Connect(row, [number] { Report("row " + std::to_string(number)); });
  }
}

void BuildScene(Node root) {
  const Node canvas = Ui::Screen(root);
  auto& party = canvas.Add<Party>();
  Ui::Background(canvas, "Window/Sky");
  Ui::Text(canvas, "Atenção: é <size=140%><color=#FFD23F>mágico</color></size>!", {.size = 120, .outline = INK})
      .Place(Anchor::TOP_LEFT, {900, -180}, {1600, 240});

  party.screen = canvas.AddChild("Film").Place(Anchor::LEFT, {900, 80}, {1120, 630}).Add<RawImage>();
  party.film = canvas.Add<VideoPlayer>();
  party.film->source = VideoSource::Asset("Window/Film");
  party.sound = canvas.Add<AudioSource>();
  party.sound->clip = AudioClip("Window/chime");

  const Widget button = Ui::PictureButton(canvas, "Window/Button").At(Anchor::BOTTOM_LEFT, {900, 240});
  Ui::Text(button, "Começar", {.size = 100, .outline = INK}).Stretch({160, 0, 0, 24});
  party.star = Ui::Picture(button, "Window/Star", {150, 150}).At(Anchor::LEFT, {130, 12});
  party.confetti = Particles::OnCanvas(
      button.AddChild("Confetti"), {.sprites = {"Window/Star"}, .speed = {400, 900}, .gravity = {0, -900}, .size = 70});
  button->onClick.Connect(party, &Party::Begin);
  BuildList(canvas);
}

}  // namespace

int main(int argc, char** argv) {
  // The exit code tells the cases apart: 2 for wrong arguments, 1 when errors were logged, 0
  // otherwise.
  if (argc != 2) return 2;
  Runtime runtime({.title = "Fixture", .dataDir = argv[1], .contentDir = Runtime::ProgramDir() / "test-content"});
  // The name must be registered before it is loaded, since Load is given nothing but the name.
  Stage::Register("Fixture", BuildScene);
  Stage::Load("Fixture");
  runtime.Run();
  // Reached once Run returns, as after the back key, so errors from the whole run count.
  return Log::Errors().empty() ? 0 : 1;
}
