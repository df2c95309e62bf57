// "Metaverse_WhackAMole": a raised lawn with nine holes seen from the front and above, the garden's host beside it,
// the score and the clock at the top, and the moles, bombs and bursts that the game makes.
#include "app/tables/Scenes.h"

#include <fmt/format.h>
#include "engine/animation/Animator3D.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"
#include "world/games/WhackAMole.h"
#include "world/look/AvatarRig.h"
#include "world/look/BodyParts.h"
#include "world/look/ShippedCatalogue.h"
#include "world/phone/Smartphone.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

// These names tie three places together: `RegisterWhackAMole` files the builders under them, the
// manager gets the first two for spawning, and the mole and bomb carry the other two for their
// bursts.
constexpr char MOLE[] = "World/WhackAMole/MoleTemplate";
constexpr char BOMB[] = "World/WhackAMole/BombTemplate";
constexpr char POW[] = "World/WhackAMole/PowTemplate";
constexpr char BOOM[] = "World/WhackAMole/BoomTemplate";
constexpr float HOLE_SPACING = 3.6f;

Node Load(Node parent, const std::string& key, const std::string& name, bool shadow = false) {
  const auto model = Model::Load("World/WhackAMole/" + key);
  // A model that is missing leaves an empty node of the same name, so callers can go on placing it
  // and the game stays playable without the picture.
  if (!model) return parent.AddChild(name);
  const Node placed = model->Instantiate(parent, name);
  if (shadow) {
    const auto renderers = placed.GetAllInChildren<MeshRenderer>();
    // Just the first renderer found casts a shadow; the model's other parts do not.
    if (!renderers.empty()) renderers.front()->castsShadow = true;
  }
  return placed;
}

/// Its look grows and shrinks away while its sparks fly, then it goes.
class Burst : public Component {
 public:
  Node look;
  // The time of the look alone, half growing and half shrinking; the object lives 0.8 seconds
  // longer.
  float seconds = 0.45f;
  float size = 1;

 protected:
  void OnStart() override {
    if (look) {
      // With the bomb's values, a size of 2.2 over 0.9 seconds, the look starts at 0.66, reaches
      // 2.2 after 0.45 seconds and is back to nothing at 0.9. The object goes at 1.7, when the
      // puffs, which live 1.1 seconds at most, are gone too.
      look.SetScale(0.3f * size);
      Tween::Scale(look, Vec3(size), seconds * 0.5f).Ease(Ease::OutBack);
      Tween::Scale(look, Vec3(0), seconds * 0.5f).Delay(seconds * 0.5f).Ease(Ease::InQuad);
    }
    // The sparks outlive the look.
    After(Seconds(seconds + 0.8f), [this] { Destroy(Object()); });
  }
};

/// The fuse's spark, flickering and spitting.
class Flicker : public Component {
 protected:
  void OnStart() override {
    Tween::Scale(Object(), Vec3(1.4f), 0.09f).PingPong();
    // Particles are kept in world space, so sparks already thrown stay behind while the bomb rises
    // or sinks.
    Particles::In3D(Object(), {.colors = {Kit::YELLOW, Kit::ORANGE, WHITE},
                               .rate = 30,
                               .lifetime = {0.15f, 0.35f},
                               .speed = {1.5f, 3},
                               .spread3D = 360,
                               .gravity3D = {0, -4, 0},
                               .size = {0.08f, 0.16f},
                               .worldSpace = true});
  }
};

// The part that moles and bombs share: the body that receives the tap and the speed of the move.
// The sphere sits on the root, so it travels with the rise and is not changed by the squash of a
// mole's look.
void BuildSpawnable(Spawnable& spawnable, Node root) {
  // Solid, so that a tap finds it; nothing in the garden moves into it.
  root.Add<SphereCollider3D>(1.3f).center = {0, 0.5f, 0};
  // `Mole::OnStart` waits a fixed 0.3 seconds before its bounce. A slower rise than that would
  // start the bounce on the way up.
  spawnable._moveSpeed = 0.22f;
}

void BuildMole(Node root) {
  auto& mole = root.Add<Mole>();
  BuildSpawnable(mole, root);
  // Counted from the start of the rise, so a mole stands at full height for 0.78 to 1.58 seconds.
  mole._minMaxStayDelay = {1.0f, 1.8f};
  // The model faces away from the camera's side; the squash pivots at the hole.
  const Node look = root.AddChild("Squash").SetRotation({0, 180, 0});
  Load(look, "Mole", "Look", true).SetPosition({0, 0.8f, 0}).SetScale(1.15f);
  auto& animated = root.Add<MoleLook>();
  // The scaling goes to this inner node while the rise moves the root, so the two tweens never
  // touch the same node.
  animated.look = look;
  mole._animatedMole = animated;
  mole._hitEffectTemplate = POW;
  // The camera looks from negative z, so this point lies in front of the mole and the burst is not
  // hidden inside it.
  mole._hitPosition = root.AddChild("HitPosition").SetPosition({0, 0.9f, -1.2f});
}

void BuildBomb(Node root) {
  auto& bomb = root.Add<Bomb>();
  BuildSpawnable(bomb, root);
  // Bombs stay longer than moles, 1.18 to 1.98 seconds at full height, and so block their holes
  // longer.
  bomb._minMaxStayDelay = {1.4f, 2.2f};
  const Node look = Load(root, "Bomb", "Look", true).SetRotation({0, 180, 0}).SetPosition({0, 0.6f, 0});
  // The spark is found by its name in the model. Without such a node the bomb works the same, but
  // does not flicker.
  if (const Node spark = look.Find("Spark")) spark.Add<Flicker>();
  // `HitBomb` switches this node off, and the spark below it goes with it.
  bomb._bombRenderer = look;
  bomb._bombEffectTemplate = BOOM;
  bomb._hitPosition = root.AddChild("HitPosition").SetPosition({0, 0.3f, -0.8f});
}

void BuildPow(Node root) {
  const Node face = root.AddChild("Face");
  // The turning towards the camera is done on a node of its own. The burst scales the look beneath
  // it, and the particles hang on the root, so neither disturbs the other.
  face.Add<Billboard>();
  auto& burst = root.Add<Burst>();
  burst.look = Load(face, "Pow", "Look").SetRotation({0, 180, 0});
  burst.size = 1.1f;
  Particles::In3D(root, {.sprites = {"Kit/Star", "Kit/Sparkle"},
                         .colors = {Kit::YELLOW, WHITE, Kit::ORANGE},
                         .burst = 14,
                         .lifetime = {0.4f, 0.75f},
                         .speed = {4, 8},
                         .area3D = Vec3(0.6f),
                         .direction3D = {0, 1, -0.3f},
                         .spread3D = 140,
                         .gravity3D = {0, -14, 0},
                         .size = {0.35f, 0.7f},
                         .spin = {-200, 200}});
}

void BuildBoom(Node root) {
  const Node face = root.AddChild("Face");
  face.Add<Billboard>();
  auto& burst = root.Add<Burst>();
  burst.look = Load(face, "Boom", "Look");
  // Just inside the one second that `LoseGame` waits, so the picture has shrunk away before the
  // lose talk opens.
  burst.seconds = 0.9f;
  burst.size = 2.2f;
  // The upward gravity and the growing size make these puffs drift up and spread like smoke, where
  // the mole's stars fall back down.
  Particles::In3D(root, {.colors = {Color::Hex(0xB7B0C9), Color::Hex(0x8E86A3), WHITE},
                         .burst = 22,
                         .lifetime = {0.6f, 1.1f},
                         .speed = {2, 6},
                         .drag = 1.5f,
                         .area3D = Vec3(1.2f),
                         .direction3D = {0, 1, 0},
                         .spread3D = 220,
                         .gravity3D = {0, 2, 0},
                         .size = {0.7f, 1.5f},
                         .sizeOverLife = {0.6f, 1.2f, 1.6f}});
}

/// The host's look: a grin, a sun hat, puffs, a green shirt, jeans and yellow shoes, from the catalogue.
class HostLook : public Component {
 public:
  Ref<CharacterBodyParts> parts;

 protected:
  void OnStart() override {
    // Without body parts there is nothing to dress, and the figure keeps the look it was built
    // with.
    if (!parts) return;
    const ClothesCatalogSO& catalog = CustomizationManager::Instance().Catalog();
    std::vector<ClothesItem> items;
    // Collects the matching pieces in the order of this list. A name that the catalogue does not
    // hold adds nothing, so the host simply goes without that piece.
    for (const char* name : {"Face_Grin", "Hat_SunHat", "Hair_Puffs", "Shirt_Green", "Shorts_Jeans", "Shoes_Yellow"}) {
      for (const ClothesCatalogItem& entry : catalog.GetCatalogItems()) {
        for (const ClothesItem& item : entry.ClothesList->Clothes) {
          if (item->name == name) items.push_back(item);
        }
      }
    }
    for (const ClothesItem& item : items) {
      const auto [part, index] = catalog.GetClothing(*item);
      // The catalogue turns a piece into a body part and an index within it; a part that this
      // figure lacks is passed over.
      if (parts->Has(part)) parts->GetBodyPart(part).SetClothingIndex(index);
    }
    const auto& skins = ShippedCatalogue::Get().skins;
    SkinColorHelper::SetBodyPartsSkinColor(*parts, skins ? skins->ColorOrFirst(4) : WHITE);
    // Comes after the loop above, so the mesh that gets the colour is the one in place once the
    // hair piece has been chosen.
    if (parts->Has(BodyPartType::HAIR) && parts->GetBodyPart(BodyPartType::HAIR).Mesh) {
      if (const HairColorSO* colour = catalog.HairList().ColorOrFirst(1)) {
        colour->UseColor(*parts->GetBodyPart(BodyPartType::HAIR).Mesh);
      }
    }
  }
};

/// The garden's host: the world's child figure in a sun hat, waving now and then.
Node BuildHost(Node parent) {
  const auto& skins = ShippedCatalogue::Get().skins;
  const Node figure =
      BuildDressableAvatar(parent, "Host", {.sources = [&skins](Node f) {
                             // The same skin entry that `HostLook` sets later, so the figure does
                             // not change colour when that component starts.
                             f.Add<CharacterSkinColorComponent>().SetColor(skins ? skins->ColorOrFirst(4) : WHITE);
                           }});
  figure.Add<HostLook>().parts = figure.Get<CharacterBodyParts>();
  // Without the rig the host gets no animator and stands still; `HostWaves` checks for that.
  if (const auto rig = Model::Load("Humanoid/Rig")) {
    // "Wave" is entered by its trigger and plays once; at the end of the clip the figure blends
    // back to "Idle" by itself, so nothing has to reset it.
    auto& animator = figure.Add<Animator3D>(
        rig,
        AnimatorGraph{.states = {{.name = "Idle", .clip = "idle"}, {.name = "Wave", .clip = "wave", .loop = false}},
                      .transitions = {{.to = "Wave", .when = {{"Wave"}}, .blend = 0.2f},
                                      {.from = "Wave", .to = "Idle", .exitTime = 1, .blend = 0.3f}}});
    animator.SetTrigger("Wave");
  }
  return figure;
}

/// Waves the host's hand every few seconds.
class HostWaves : public Component {
 public:
  Ref<Animator3D> animator;

 protected:
  void OnStart() override { Wave(); }

 private:
  void Wave() {
    if (animator) animator->SetTrigger("Wave");
    // Each call books the next, so the trigger is set at 0, 6, 12 seconds and so on.
    After(Seconds(6), [this] { Wave(); });
  }
};

// Gives the answers to the last message alone; the ones before it have none and simply lead on. At
// least one message is needed, since `back()` on an empty vector is undefined.
std::vector<Dialogue> Lines(std::initializer_list<std::string> messages, std::vector<DialogueCallback> answers) {
  std::vector<Dialogue> lines;
  for (const std::string& message : messages) lines.push_back({message, {}});
  lines.back().Callbacks = std::move(answers);
  return lines;
}

// Writes the four talks and ties their answers to the game. The words in braces must match the
// tags of `WhackAMoleDialogueManager` letter for letter, or they are shown as they stand. The
// answers hold `game` and `talk` by reference, so both must outlive the talk.
void BuildTalk(WhackAMoleDialogueManager& talk, WhackAMoleManager& game) {
  const DialogueCallback exit{"Sair", [&game] { game.ExitGame(); }, Kit::RED};
  const DialogueCallback again{"De novo", [&game] { game.ResetScene(); }, Kit::GREEN};
  talk._startDialogue = Lines({"Oi! Eu sou a Tuca, a jardineira. As toupeiras estão bagunçando o meu jardim!",
                               "Toque nas toupeiras para elas voltarem pro buraco. Cada toupeira vale um ponto!",
                               "Mas cuidado: não toque nas bombas! Uma bomba acaba com o jogo na hora.",
                               "Você tem {segundos} segundos. Vamos lá?"},
                              {exit,
                               {"Vamos!",
                                [&game, &talk] {
                                  // Closes the talk first, so that the countdown is not covered by
                                  // it.
                                  talk.FinishDialogue();
                                  game.StartCountDown();
                                },
                                Kit::GREEN}});
  // The game is held while this question is open. "Não" goes to `ExitNo`, which lets the game go
  // on and closes the talk.
  talk._exitDialogue = Lines({"Quer mesmo parar de jogar?"}, {{"Sim", [&game] { game.ExitGame(); }, Kit::RED},
                                                              {"Não", [&game] { game.ExitNo(); }, Kit::GREEN}});
  talk._endWinDialogue = Lines(
      {"Acabou o tempo! Você pegou {ponto} toupeiras!", "Aqui estão {moedas} moedas pela ajuda. Quer jogar de novo?"},
      {exit, again});
  // `ShowEnd` fills in just the score for a lost game, so a coins tag has no place in these lines.
  talk._endLoseDialogue =
      Lines({"Bum! Essa era uma bomba...", "Você pegou {ponto} toupeiras. Quer tentar de novo?"}, {exit, again});
}

// Builds the score display and the countdown as two canvases, both hidden at first.
// `StartCountDown` shows the second, and `StartGame` swaps it for the first, so each needs its own
// root to switch.
void BuildCanvases(Node root, WhackAMoleManager& game) {
  const Node hud = Ui::Screen(root, "GameCanvas");
  game._gameCanvas = hud;
  const Node score = Kit::Pill(hud, {420, 150}, WHITE).At(Anchor::TOP_LEFT, {330, -130});
  score.SetName("Score");
  Ui::Picture(score, "World/WhackAMole/Beaver", {150, 150}).At(Anchor::LEFT, {10, 0});
  // The same markup as in `StartGame` and `IncrementScore`; a change of style has to be made in
  // all three.
  auto scoreText = Kit::Title(score, "<size=60%>x</size>0", 96);
  scoreText.Place(Anchor::CENTER, {50, 0}, {260, 140});
  game._scoreText = scoreText;
  const Node clock = Kit::Pill(hud, {380, 150}, WHITE).At(Anchor::TOP, {0, -130});
  clock.SetName("Clock");
  Ui::Picture(clock, "World/WhackAMole/Clock", {130, 130}).At(Anchor::LEFT, {20, 0});
  // A placeholder: the first tick of the clock writes the real `GameTime` over it.
  auto timer = Kit::Title(clock, "30", 96);
  timer.Place(Anchor::CENTER, {50, 0}, {220, 140});
  game._timerText = timer;
  // The button can be pressed whenever the canvas shows, but `ExitButton` ignores it once the game
  // is held or over.
  Kit::Button(hud, {.icon = "close", .color = Kit::RED, .size = 170})
      .At(Anchor::TOP_RIGHT, {-150, -130})
      ->onClick.Connect(game, &WhackAMoleManager::ExitButton);
  hud.SetActive(false);

  const Node countdown = Ui::Screen(root, "CountdownCanvas", {.sortingOrder = Kit::Order::HUD});
  Ui::Fill(countdown.AddChild("Shade").Stretch(), Color::Hex(0x2A1A4A, 0.2f));
  // A corner radius of half the side turns the square into a circle.
  Kit::Rounded(countdown, {420, 420}, Kit::ORANGE, 210).SetName("Disc");
  auto number = Kit::Title(countdown, "3", 300);
  number.Place(Anchor::CENTER, {0, 10}, {400, 360});
  game._countdownText = number;
  countdown.SetActive(false);
  game._countdownCanvas = countdown;
}

// Builds the surroundings first, then the manager, then the holes, sounds, host, talk and
// canvases, which are all hooked into the manager and so need it to exist.
void BuildWhackAMole(Node root) {
  WorldRenderSettings::Apply();
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.skyTop = Color::Hex(0x6EC3FF);
  // The board is about 23 units from the camera, well before the fog begins, so the haze touches
  // just the far background.
  environment.fogStart = 50;
  environment.fogEnd = 160;
  root.AddChild("Sun").SetRotation({55, 30, 0}).Add<Light3D>().intensity = 1.0f;
  // From a height of 15, a downward tilt of 42 degrees meets the ground about 16.7 units ahead,
  // near z = -0.8, which puts the middle hole close to the centre of the view.
  auto& lens = root.AddChild("Camera").SetPosition({0, 15, -17.5f}).SetRotation({42, 0, 0}).Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 44;
  lens.background = Color::Hex(0x9ED2FF);

  // The garden: a lawn all round, a fence and bushes behind, trees beyond, and the board in the middle.
  Load(root, "Garden", "Garden");
  for (int i = 0; i < 6; ++i) {
    if (const auto tree = Model::Load("Stage3D/Tree")) {
      // Six trees from x = -20 to 20 in steps of 8, in turn at depth 19 and 23 and each turned 40
      // degrees further, so that one model does not look like a copied row.
      tree->Instantiate(root, "Tree")
          .SetPosition({-20 + i * 8.0f, -1.3f, 19 + (i % 2) * 4.0f})
          .SetRotation({0, i * 40.0f, 0});
    }
  }
  Load(root, "Board", "Board");

  auto& game = root.AddChild("WhackAMoleManager").Add<WhackAMoleManager>();
  // Copies and bursts go straight under the scene's root, so they vanish with the scene.
  game._spawnRoot = root;
  game._moleTemplate = MOLE;
  game._bombTemplate = BOMB;
  game._bombPercent = 0.22f;
  auto achievement = std::make_shared<CompleteSingleTaskAchievementoSO>();
  achievement->AchievementID = "WhackAMole_Games";
  achievement->Title = "Jardineiro das Toupeiras";
  achievement->Description = "Jogue cinco partidas até o fim no jardim das toupeiras.";
  achievement->TrophyMessage = "Você ajudou a Tuca cinco vezes!";
  // `WinGame` adds one step, so five games played to the end of the clock are needed; a game ended
  // by a bomb or left early does not count.
  achievement->Target = 5;
  game._achievementSO = achievement;
  for (int j = 1; j >= -1; --j) {
    for (int i = -1; i <= 1; ++i) {
      const Node hole =
          root.AddChild(fmt::format("Hole{}", game._holes.size())).SetPosition({i * HOLE_SPACING, 0, j * HOLE_SPACING});
      game._holes.push_back(hole.Add<Hole>());
    }
  }
  auto& sounds = root.AddChild("Sounds").Add<WhackAMoleSoundManager>();
  sounds._backgroundMusic = AudioClip("World/WhackAMole/whack_theme");
  sounds._moleHit = AudioClip("World/WhackAMole/mole_hit");
  sounds._bombHit = AudioClip("World/WhackAMole/bomb_hit");
  sounds._bombGoesUp = AudioClip("World/WhackAMole/bomb_up");
  sounds._touchScreen = AudioClip("World/WhackAMole/touch");
  // Moles, bombs and the manager check this link before each sound; left empty, the game would run
  // without music or hits.
  game.SoundManager = sounds;

  // The host stands at the board's left corner, turned a little towards the child.
  const Node stand = root.AddChild("HostStand").SetPosition({-9.2f, 0, 2.5f}).SetRotation({0, 200, 0});
  const Node host = BuildHost(stand);
  stand.AddChild("Waves").Add<HostWaves>().animator = host.Get<Animator3D>();

  auto& talk = root.AddChild("Dialogues").Add<WhackAMoleDialogueManager>();
  // The link goes both ways: the talk reads the game time and the score from the manager, and the
  // manager opens the talks.
  talk._manager = game;
  talk._bodyParts = host.Get<CharacterBodyParts>();
  BuildTalk(talk, game);
  // The countdown is started by an answer of the opening talk, so without this link the game would
  // never begin.
  game._dialogueManager = talk;
  BuildCanvases(root, game);
}

}  // namespace

// Hands over the builders without running them; the scene and its copies are made later, by name.
// It has to run before the scene is opened, and a new template needs its line here before anything
// can spawn it.
void RegisterWhackAMole() {
  Stage::Register(WhackAMoleManager::SCENE, BuildWhackAMole);
  Templates::Register(MOLE, BuildMole);
  Templates::Register(BOMB, BuildBomb);
  Templates::Register(POW, BuildPow);
  Templates::Register(BOOM, BuildBoom);
}

}  // namespace Vantor::Kelvaro::Metaverse
