#include "games/slither/scenes/SlitherScenes.h"

#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/render/Renderer.h"
#include "games/slither/arena/Painting.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

constexpr char PACKAGE[] = "slither";

struct AccessoryLook {
  const char* id;
  /// Across, on a head of scale 1, and how far ahead of its middle.
  float size;
  float ahead;
};

// The catalogue names each of these as its template "Slither/Accessories/<id>".
constexpr AccessoryLook HEADS[] = {{"Crown", 1.05f, -0.1f}, {"TopHat", 1.1f, -0.15f},    {"Cap", 1.1f, -0.05f},
                                   {"SunHat", 1.3f, -0.1f}, {"Graduation", 1.1f, -0.1f}, {"Helmet", 1.1f, -0.05f},
                                   {"Ribbon", 0.9f, -0.3f}, {"Hibiscus", 0.8f, -0.25f}};
constexpr AccessoryLook GLASSES[] = {{"Glasses", 0.95f, 0.22f},    {"Sunglasses", 0.95f, 0.22f},
                                     {"Goggles", 1.0f, 0.2f},      {"HeartGlasses", 1.0f, 0.22f},
                                     {"StarGlasses", 1.3f, 0.22f}, {"RainbowGlasses", 1.25f, 0.22f}};

void RegisterAccessory(const AccessoryLook& look) {
  const std::string key = std::string("Slither/Accessories/") + look.id;
  Templates::Register(
      key,
      [key, look](Node root) {
        auto& renderer = root.AddChild("Picture").SetPosition(Vec2(0, look.ahead)).Add<SpriteRenderer>();
        renderer.sprite = Assets::LoadSprite(key);
        const Vec2 size = renderer.sprite ? renderer.sprite.size : Vec2(1);
        renderer.size = Vec2(look.size, look.size * size.y / std::max(size.x, 1.0f));
        renderer.sortingOrder = Depth::ACCESSORIES;
      },
      PACKAGE);
}

}  // namespace

void RegisterScenes() {
  Stage::Register(Scenes::SLITHER_GAME, BuildGame, PACKAGE);
  Stage::Register(Scenes::SLITHER_CUSTOMIZE, BuildCustomize, PACKAGE);
  for (const AccessoryLook& look : HEADS) RegisterAccessory(look);
  for (const AccessoryLook& look : GLASSES) RegisterAccessory(look);
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
