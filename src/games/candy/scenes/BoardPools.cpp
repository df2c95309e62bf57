/*
 * Fills the tile and effect pools and animates what is taken from them. Both `Build` methods go
 * through `MakePool`, which hangs a child object with an `ObjectPool` under the component's own
 * object and hands it a builder for new instances. A tile gets one image that `dress` may finish,
 * while `Effect` returns builders that give a node its picture parts, an `EffectPlayer` and a
 * timer. Enabling an effect restarts it in `OnEnable`; a compliment starts in `SetComplimentType`
 * instead. The getters index lists that `Build` fills, so `Build` has to come first.
 */
#include "games/candy/scenes/BoardPools.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "games/candy/scenes/CandyGame.h"

namespace Tessaro::Game::Common {
namespace {

using namespace Engine;

// The order has to match the numbers of `CandyColor`, because `CandyPool` adds that number to a
// group's base and the names are read back by the difference. `FxPool::Build` walks its tints and
// fields in the same order.
constexpr char const* COLOURS[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
constexpr float SIDE = 100;

/// The template names of the 36 pools, in their order.
std::string TemplateName(int pool) {
  // Each test leans on the ones before it having failed, so the order of the ranges matters. Pool
  // 16 gets past the first two, falls below 18 and reads `COLOURS[4]`, which gives
  // "RedVerticalStriped".
  if (pool < Pools::HORIZONTAL_STRIPED) return std::string(COLOURS[pool]) + "Candy";
  if (pool < Pools::VERTICAL_STRIPED) return std::string(COLOURS[pool - 6]) + "HorizontalStriped";
  if (pool < Pools::WRAPPED) return std::string(COLOURS[pool - 12]) + "VerticalStriped";
  if (pool < Pools::COLOR_BOMB) return std::string(COLOURS[pool - 18]) + "Wrapped";
  static const char* REST[] = {"ColorBomb", "Honey",       "Ice",    "Syrup1",     "Syrup2",          "Marshmallow",
                               "Chocolate", "Unbreakable", "Cherry", "Watermelon", "LightBackground", "DarkBackground"};
  return REST[pool - Pools::COLOR_BOMB];
}

Ref<Core::ObjectPool> MakePool(Node parent, const std::string& name, int initialSize, Builder builder) {
  auto& pool = parent.AddChild(name).Add<Core::ObjectPool>();
  pool.templateName = name;
  pool.initialSize = initialSize;
  pool.templateBuilder = std::move(builder);
  return pool;
}

/// An effect's template: its pieces under a square of `SIDE`, the player, and the timer that sends it back.
Builder Effect(EffectPlayer::Shape shape, const std::string& picture, Color color, int count, float reach,
               float seconds) {
  return [=](Node node) {
    node.SetSize(Vec2(SIDE));
    for (int i = 0; i < count; ++i) {
      const Widget<Image> part =
          Ui::Picture(node, picture, shape == EffectPlayer::Shape::Beam ? Vec2(SIDE, SIDE * 0.7f) : Vec2(SIDE * 0.45f));
      part->color = color;
      part->blocksPointer = false;
      if (shape == EffectPlayer::Shape::Beam) part.Stretch();
    }
    auto& player = node.Add<EffectPlayer>();
    player.shape = shape;
    player.reach = reach;
    // Has to outlast the 0.35 second tweens of `OnEnable`, or the effect would vanish half played;
    // the shortest time passed below is 0.4.
    node.Add<Core::AutoKillPooled>().time = seconds;
  };
}

}  // namespace

// Has to run once: the pools are appended, and `Get` relies on a pool's place in the list being
// its `Pools` number. A second run would put 36 more behind the first, where the groups would not
// find them.
void TilePool::Build(const std::function<void(Node, int)>& dress) {
  for (int pool = 0; pool < Pools::COUNT; ++pool) {
    const std::string name = TemplateName(pool);
    // Enough of each for a board's worth of a colour, and of the background squares for the largest board.
    const int size = pool < Pools::HORIZONTAL_STRIPED ? 24 : pool >= Pools::LIGHT_BG ? 42 : 2;
    pools.push_back(MakePool(Object(), name + "Pool", size, [name, pool, dress](Node node) {
      auto& image = node.Add<Image>();
      image.sprite = Assets::LoadSprite("Game/" + name);
      image.fit = ImageFit::Contain;
      node.SetSize(Vec2(SIDE));
      // Added switched off, so the timer does not take a resting piece off the board; effects get
      // theirs running.
      node.Add<Core::AutoKillPooled>().SetEnabled(false);
      if (dress) dress(node, pool);
    }));
  }
  // Six neighbours in the order of the colours: `group(12)` takes pools 12 to 17. It needs the
  // full list, so it comes after the loop.
  const auto group = [this](int first) {
    return std::vector<Ref<Core::ObjectPool>>(pools.begin() + first, pools.begin() + first + 6);
  };
  candies = group(Pools::CANDY);
  horizontalStripedCandies = group(Pools::HORIZONTAL_STRIPED);
  verticalStripedCandies = group(Pools::VERTICAL_STRIPED);
  wrappedCandies = group(Pools::WRAPPED);
  specialBlocks = {pools[Pools::MARSHMALLOW], pools[Pools::CHOCOLATE], pools[Pools::UNBREAKABLE]};
  collectables = {pools[Pools::CHERRY], pools[Pools::WATERMELON]};
}

void FxPool::Build() {
  using Shape = EffectPlayer::Shape;
  const Node root = Object();
  spawnParticles = MakePool(root, "SpawnParticles", 4, Effect(Shape::Ring, "Game/Spark", WHITE, 6, 0.55f, 0.4f));
  static const Color TINTS[] = {Color::Hex(0x2F8CFF), Color::Hex(0x33C75A), Color::Hex(0xFF8A1F),
                                Color::Hex(0xA24DF0), Color::Hex(0xF23B4C), Color::Hex(0xFFD21F)};
  // Pointers to the fields let one loop fill both the named pools and the list by colour. Entry i
  // has to mean the same colour here, in `TINTS` and in `COLOURS`.
  Ref<Core::ObjectPool>* colours[] = {&blueCandyExplosion,   &greenCandyExplosion, &orangeCandyExplosion,
                                      &purpleCandyExplosion, &redCandyExplosion,   &yellowCandyExplosion};
  for (int i = 0; i < 6; ++i) {
    *colours[i] = MakePool(root, std::string(COLOURS[i]) + "CandyExplosion", 8,
                           Effect(Shape::Sparks, "Game/Spark", TINTS[i], 5, 0.7f, 0.4f));
    candyExplosions.push_back(*colours[i]);
  }
  horizontalStripedCandyExplosion =
      MakePool(root, "HorizontalStripedCandyExplosion", 2, Effect(Shape::Beam, "Game/Beam", WHITE, 1, 0, 0.4f));
  verticalStripedCandyExplosion =
      MakePool(root, "VerticalStripedCandyExplosion", 2, Effect(Shape::Beam, "Game/Beam", WHITE, 1, 0, 0.4f));
  wrappedCandyExplosion = MakePool(root, "WrappedCandyExplosion", 2,
                                   Effect(Shape::Sparks, "Game/Spark", Color::Hex(0xFFF6B0), 10, 1.6f, 0.45f));
  colorBombExplosion = MakePool(root, "ColorBombExplosion", 2,
                                Effect(Shape::Sparks, "Game/Spark", Color::Hex(0xFFB0F0), 12, 1.8f, 0.5f));
  honeyExplosion =
      MakePool(root, "HoneyExplosion", 4, Effect(Shape::Sparks, "Game/Spark", Color::Hex(0xFFB21F), 6, 0.8f, 0.4f));
  iceExplosion =
      MakePool(root, "IceExplosion", 4, Effect(Shape::Sparks, "Game/Spark", Color::Hex(0xBFEFFF), 7, 0.9f, 0.4f));
  syrupExplosion =
      MakePool(root, "SyrupExplosion", 4, Effect(Shape::Ring, "Game/Spark", Color::Hex(0xE6B8FF), 8, 0.7f, 0.4f));
  marshmallowExplosion = MakePool(root, "MarshmallowExplosion", 4,
                                  Effect(Shape::Sparks, "Game/Spark", Color::Hex(0xFFE0EE), 7, 0.8f, 0.4f));
  chocolateExplosion =
      MakePool(root, "ChocolateExplosion", 4, Effect(Shape::Sparks, "Game/Spark", Color::Hex(0x8A4B2A), 7, 0.8f, 0.4f));
  collectableExplosion = MakePool(root, "CollectableExplosion", 2,
                                  Effect(Shape::Ring, "Game/Spark", Color::Hex(0xFFF27A), 10, 1.0f, 0.5f));
  // An empty entry holds the place of a kind without an effect, so that the later ones stay at
  // their enum numbers.
  elementExplosions = {Ref<Core::ObjectPool>(), honeyExplosion, iceExplosion, syrupExplosion, syrupExplosion};
  specialBlockExplosions = {marshmallowExplosion, chocolateExplosion, Ref<Core::ObjectPool>()};
  complimentTextPool = MakePool(root, "ComplimentText", 2, [](Node node) {
    node.SetSize({900, 300});
    auto& compliment = node.Add<ComplimentText>();
    compliment.complimentImage = Ui::Picture(node, "Game/ComplimentGood", {900, 300});
    compliment.complimentImage->blocksPointer = false;
    node.Add<Core::AutoKillPooled>().time = 1.4f;
  });
}

std::vector<Ref<Core::ObjectPool>> FxPool::All() const {
  return {spawnParticles,
          blueCandyExplosion,
          greenCandyExplosion,
          orangeCandyExplosion,
          purpleCandyExplosion,
          redCandyExplosion,
          yellowCandyExplosion,
          horizontalStripedCandyExplosion,
          verticalStripedCandyExplosion,
          wrappedCandyExplosion,
          colorBombExplosion,
          honeyExplosion,
          iceExplosion,
          syrupExplosion,
          marshmallowExplosion,
          chocolateExplosion,
          collectableExplosion,
          complimentTextPool};
}

// A pooled part comes back as its last play left it, shrunk and perhaps faded, so the values the
// tweens change are set again before new ones start.
void EffectPlayer::OnEnable() {
  const Node node = Object();
  const Vec2 size = node.Size();
  const int count = node.ChildCount();
  ++plays_;
  for (int i = 0; i < count; ++i) {
    const Node part = node.Child(i);
    // Stopped before the reset, or a tween left from the last play would go on writing over the
    // fresh values.
    Tween::Cancel(part);
    part.SetScale({1, 1, 1});
    if (const Ref<Image> image = part.Get<Image>()) image->color.a = 1;
    if (shape == Shape::Beam) {
      // The beam runs the length of its row or column, and narrows to nothing.
      part.SetScale({1, 1, 1});
      Tween::ScaleY(part, 0, 0.35f);
      continue;
    }
    part.SetSize(Vec2(size.x * (reach > 1.2f ? 0.6f : 0.4f)));
    part.SetAnchoredPosition({0, 0});
    // A turn of its own each time, so that no two bursts look alike; the game's random source is left alone.
    const float angle = static_cast<float>(i) * 6.2832f / static_cast<float>(count) +
                        std::fmod(static_cast<float>(plays_) * 0.61f + static_cast<float>(i) * 0.37f, 0.5f);
    // Part 1 of 5 on the first play: a fifth of a turn is 1.257, the remainder of 0.98 by 0.5 adds
    // 0.48, so it flies at 1.737 radians. With a reach of 0.7 it ends 70 from the centre of a node
    // 100 wide.
    const Vec2 to = Vec2(std::cos(angle), std::sin(angle)) * (size.x * reach);
    // A ring closes in, from 55 to 11 at a reach of 0.55 and a width of 100, while sparks fly
    // outwards from the middle and shrink without fading.
    if (shape == Shape::Ring) {
      part.SetAnchoredPosition(to);
      Tween::MoveAnchored(part, to * 0.2f, 0.3f).Ease(Engine::Ease::OutQuad);
      Tween::Alpha(part, 0, 0.35f);
    } else {
      Tween::MoveAnchored(part, to, 0.35f).Ease(Engine::Ease::OutQuad);
    }
    Tween::Scale(part, Vec3(0.2f, 0.2f, 1), 0.35f);
  }
}

void ComplimentText::SetComplimentType(ComplimentType type) {
  const std::string& key = type == ComplimentType::Good    ? goodSprite
                           : type == ComplimentType::Super ? superSprite
                                                           : yummySprite;
  if (complimentImage) {
    complimentImage->sprite = Assets::LoadSprite(key);
    complimentImage->SetNativeSize();
  }
  const Node node = Object();
  Tween::Cancel(node);
  node.SetScale({0.2f, 0.2f, 1});
  node.SetAnchoredPosition({0, 0});
  if (complimentImage) complimentImage->color.a = 1;
  // The pop ends at 0.25 seconds, the rise runs from 0.3 to 1.1 and the fade from 1.05 to 1.35,
  // just inside the 1.4 of the pool's timer. If one grows, the timer has to follow.
  Tween::Scale(node, Vec3(1, 1, 1), 0.25f).Ease(Engine::Ease::OutBack);
  Tween::MoveAnchoredY(node, 120, 0.8f).Delay(0.3f);
  if (complimentImage) Tween::Alpha(complimentImage, 0, 0.3f).Delay(1.05f);
  Play("ComplimentText");
}

}  // namespace Tessaro::Game::Common
