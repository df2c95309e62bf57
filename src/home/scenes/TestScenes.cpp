// The makers' test scenes, each trying one service. The testers' panel lists them.
#include "home/dev/TestScenes.h"
#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/kit/Kit.h"
#include "home/scenes/EngagementScenes.h"

namespace Vantor::Kelvaro::Home {
namespace {

using namespace Marrek::Navigation;

// Shared by the on-screen button and the back key, so that both leave a test in the same way.
void BackToPanel() { Navigator::Navigate(Scenes::DEV_PANEL); }

/// The back key returns to the testers' panel, which opened the scene, as its button does.
class BackToPanelOnBack : public Component {
 protected:
  // Registered and removed under one key, tied to the life of the canvas, so that the listener
  // does not outlast its scene.
  void OnStart() override { BackController::Instance().RegisterBackListener(BACK_KEY, {this, BackToPanel}); }
  void OnDestroy() override { BackController::Instance().UnregisterBackListener(BACK_KEY); }

 private:
  static constexpr char BACK_KEY[] = "testSceneBack";
};

/// Without a backdrop, the scene's own camera shows behind it.
Node Stage(Node root, const std::string& title, bool backdrop = true) {
  // The scenes below all start here, which gives each of them a title and both ways back. The
  // canvas is returned for the test's own controls.
  const Node canvas = Ui::Screen(root);
  canvas.Add<BackToPanelOnBack>();
  if (backdrop) Kit::Background(canvas, Kit::Colorway::Night);
  Kit::Button(canvas, {.icon = "back", .color = Kit::RED, .size = 170})
      .SetName("BackToPanelButton")
      .At(Anchor::TOP_LEFT, {140, -140})
      ->onClick.Connect(BackToPanel);
  Kit::Title(canvas, title, 110).Place(Anchor::TOP, {0, -130}, {1800, 160});
  return canvas;
}

// The row's size is left empty and just its height on the screen is chosen; the buttons are added
// to the node that it returns.
Node Buttons(Node canvas, float y) { return Layout::Row(canvas, {.spacing = 30}).Place(Anchor::CENTER, {0, y}, {}); }

/// A pale box for the lines that a test writes.
Ref<Label> Console(Node canvas, Vec2 size, float y) {
  // The box has the given size, and the label fills it but for 40 units on each side. The label is
  // returned rather than the box, since the tests write to it.
  const Node box = Kit::Rounded(canvas, size, Kit::INK.WithAlpha(0.6f), 40).At(Anchor::CENTER, {0, y});
  return Ui::Text(box, "",
                  {.size = 44,
                   .color = WHITE,
                   .align = Align::Left,
                   .verticalAlign = VerticalAlign::Top,
                   .bold = false,
                   .minSize = 20})
      .Stretch(Insets::All(40))
      .SetName("Console");
}

void BuildAlertsScene(Node root) {
  const Node canvas = Stage(root, "Teste de alertas");
  canvas.AddChild("AlertTest").Add<AlertTest>();
  const Node row = Buttons(canvas, -420);
  Kit::Button(row, {.text = "Recarregar", .icon = "replay", .color = Kit::GREEN, .size = {520, 170}})
      .SetName("ResetButton")
      .Add<ResetScene>();

  // A star that follows a balloon as it drifts.
  const Node balloon = Ui::Picture(canvas, "Kit/Decor/Balloon", {200, 200}).At(Anchor::CENTER, {-500, 0});
  // The balloon starts at -500, where the second move also ends, so the loop closes without a
  // jump. One round takes six seconds.
  Tween::Sequence(Tween::MoveX(balloon, 500, 3).Ease(Ease::InOutSine),
                  Tween::MoveX(balloon, -500, 3).Ease(Ease::InOutSine))
      .Loop();
  Ui::Picture(canvas, "Kit/Decor/Star", {90, 90}).Add<TestmapFollow>().transformToFollow = balloon;
}

void BuildParentalScene(Node root) {
  const Node canvas = Stage(root, "Teste do controle dos pais");
  canvas.AddChild("ParentalTest").Add<ParentalTest>();
  Kit::Button(Buttons(canvas, -420), {.text = "De novo", .icon = "replay", .color = Kit::GREEN, .size = {480, 170}})
      .SetName("ResetButton")
      .Add<ResetScene>();
}

// Builds its buttons from a table, so a new request needs just an entry with its caption and the
// tester's method.
void BuildAdvertsScene(Node root) {
  const Node canvas = Stage(root, "Teste de anúncios");
  auto& tester = canvas.AddChild("MessageTester").Add<MessageTesterObject>();
  struct Entry {
    const char* text;
    void (MessageTesterObject::*action)();
  };
  // The upper row loads and the lower one shows, with the same kind of advert in the same column.
  const Entry rows[][4] = {
      {{"Carregar slime", &MessageTesterObject::LoadSlimeInterstitial},
       {"Carregar player", &MessageTesterObject::LoadPlayerInterstitial},
       {"Carregar prêmio", &MessageTesterObject::LoadSlimeRewarded},
       {"Carregar Natal", &MessageTesterObject::LoadNatal}},
      {{"Mostrar slime", &MessageTesterObject::ShowSlimeInterstitial},
       {"Mostrar player", &MessageTesterObject::ShowPlayerInterstitial},
       {"Mostrar prêmio", &MessageTesterObject::ShowSlimeReplayRewarded},
       {"Mostrar Natal", &MessageTesterObject::ShowNatal}},
  };
  // The rows stand at 330 and 330 - 190 = 140. The lower one reaches down to 140 - 75 = 65, clear
  // of the console, whose top is at -300 + 260 = -40.
  float y = 330;
  for (const auto& row : rows) {
    const Node line = Buttons(canvas, y);
    for (const Entry& entry : row) {
      Kit::Button(line, {.text = entry.text, .icon = "advert", .color = Kit::SKY, .size = {440, 150}})
          ->onClick.Connect(tester, entry.action);
    }
    y -= 190;
  }
  // The tester holds this label as its `text`, so its messages appear below the buttons.
  tester.text = Console(canvas, {1800, 520}, -300);
  tester.text->text = "Respostas do plug-in:";
}

void BuildPluginScene(Node root) {
  const Node canvas = Stage(root, "Teste do plug-in");
  auto& plugin = canvas.AddChild("PluginTest").Add<PluginTest>();
  // Spans 400 to -220, which leaves room for the buttons, whose tops are at -420 + 85 = -335.
  plugin.cosoleTM = Console(canvas, {1800, 620}, 90);
  const Node row = Buttons(canvas, -420);
  Kit::Button(row, {.text = "Abrir no plug-in", .icon = "play", .color = Kit::GREEN, .size = {560, 170}})
      .SetName("CallNativePluginButton")
      ->onClick.Connect(plugin, &PluginTest::CallNativePlugin);

  auto& shots = canvas.AddChild("Screenshots").Add<HiResScreenShots>();
  const Node frame = Kit::Rounded(canvas, {260, 260}, WHITE, 60).At(Anchor::RIGHT, {-220, -420});
  Ui::Picture(frame, "", {200, 200}).SetName("EarringsSprite").Add<SpriteFromResTest>();
  for (const char* item : {"Kit/Decor/Star", "Kit/Decor/Balloon", "Kit/Decor/Owl"}) {
    // Stacked in one frame and hidden from the start. `shots` gets them in the order of the list.
    shots.items.push_back(Ui::Picture(frame, item, {180, 180}).SetActive(false));
  }
  Kit::Button(row, {.text = "Fotos", .icon = "camera", .color = Kit::ORANGE, .size = {380, 170}})
      .SetName("ScreenshotsButton")
      ->onClick.Connect(shots, &HiResScreenShots::ScreenShotItems);
}

/// Turns its object about the vertical, a turn in ten seconds.
class Spin : public Component {
 protected:
  // The step is 36 degrees a second times the frame's seconds, so the speed does not depend on the
  // frame rate. The angle starts at 30, which shows a model at a slant.
  void OnUpdate() override { Object().SetRotation({0, angle_ += 36 * Time::Delta(), 0}); }

 private:
  float angle_ = 30;
};

/// The models whose colours are listed, each scaled to stand about a unit high on a turning stand.
void ShowModels(Node root, const std::vector<std::string>& keys) {
  constexpr float SPACING = 1.25f;
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::shared_ptr<const Model> model = Model::Load(keys[i]);
    // A model that does not load leaves its place empty, as the places are counted by index; the
    // others do not move up.
    if (!model) continue;
    Bounds bounds;
    // One box round all the meshes, so that a model of several parts is scaled and centred as a
    // whole.
    for (const auto& mesh : model->meshes) bounds.Add(mesh->LocalBounds());
    const Vec3 size = bounds.Size();
    // The longest side becomes one unit: a model 4 units tall and 2 wide is scaled by 1 / 4. The
    // floor of 0.01 prevents a division by zero and caps the scale at 100.
    const float scale = 1 / std::max({size.x, size.y, size.z, 0.01f});
    // Centres the row on x = 0. Four models stand at -1.875, -0.625, 0.625 and 1.875.
    const float x = (static_cast<float>(i) - static_cast<float>(keys.size() - 1) / 2) * SPACING;
    // Named after the last part of the key, as "OilCan" for "World/Quest/OilCan". Without a slash,
    // `rfind` gives `npos`, which wraps to 0 when 1 is added, and the whole key is used.
    const Node stand = root.AddChild(keys[i].substr(keys[i].rfind('/') + 1)).SetPosition({x, 0, 0});
    stand.Add<Spin>();
    // The lowest point goes to y = 0 and the middle of the box onto the stand's axis, or the model
    // would circle the axis as the stand turns. The offsets are multiplied by the scale because
    // the position applies to the scaled model: a bottom at 2 with scale 0.25 needs a shift of
    // -0.5.
    model->Instantiate(stand)
        .SetScale(Vec3(scale))
        .SetPosition(Vec3(0, -bounds.min.y * scale, 0) - Vec3(bounds.Center().x, 0, bounds.Center().z) * scale);
  }
}

void BuildColorsScene(Node root) {
  const std::vector<std::string> models = {"World/Quest/Toolbox", "World/Quest/OilCan", "World/Quest/PizzaBox",
                                           "World/Quest/Seal"};
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  // The night of the other test scenes.
  environment.skyTop = Color::Hex(0x1A1050);
  environment.skyHorizon = Color::Hex(0x6B4FD0);
  root.AddChild("Sun").SetRotation({50, 30, 0}).Add<Light3D>();
  auto& camera = root.AddChild("Camera").SetPosition({0, 0.15f, -5.6f}).SetRotation({-2, 0, 0}).Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 40;
  // Taken from the environment, so the horizon's colour must be set before this.
  camera.background = environment.skyHorizon;
  ShowModels(root.AddChild("Models"), models);

  const Node canvas = Stage(root, "Teste de cores", false);
  auto& colours = canvas.AddChild("GetAllColors").Add<GetAllColors>();
  // The same list that is on show, so the colours listed belong to the models in view.
  colours.templates = models;
  const Ref<Label> console = Console(canvas, {1800, 300}, -300);
  console->text = "As cores dos materiais aparecem aqui e no registro.";
  const Node row = Buttons(canvas, -580);
  // `colours` is a reference to the component, so capturing it by reference stays valid after this
  // function returns. `console` is a local handle and must be captured by value.
  Kit::Button(row, {.text = "Listar cores", .icon = "play", .color = Kit::GREEN, .size = {560, 150}})
      .SetName("LogAllMaterialsButton")
      ->onClick.Connect(colours, [&colours, console] { console->text = colours.LogAllMaterials(); });
}

}  // namespace

void RegisterTestScenes() {
  // In the order of the panel's list.
  void (*const builders[])(Node) = {BuildAlertsScene, BuildParentalScene, BuildAdvertsScene, BuildPluginScene,
                                    BuildColorsScene};
  // This compares just the counts. The pairing below goes by index, so a change of order in either
  // list must be made in both.
  static_assert(std::size(builders) == std::size(TEST_SCENES));
  // `Stage::` still finds the engine's `Stage` and not the function above, since a name before
  // `::` is looked up without regard to functions.
  for (size_t i = 0; i < std::size(TEST_SCENES); ++i) Stage::Register(TEST_SCENES[i].scene, builders[i]);
}

}  // namespace Vantor::Kelvaro::Home
