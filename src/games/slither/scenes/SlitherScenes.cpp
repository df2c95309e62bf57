/*
 * Hands the snake game's two scene builders to the stage and turns two tables of looks into one
 * template per accessory. Each template builds a child that carries the sprite, and the same
 * string serves as the template's name and as the sprite's path. Sizes and offsets in the tables
 * scale with Tuning::HEAD_ACROSS, so changing that one number resizes and shifts the accessories
 * together.
 */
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
  /// Across, and how far ahead of its middle, as fractions of a head.
  float size;
  float ahead;
};

// The catalogue names each of these as its template "Slither/Accessories/<id>".
constexpr AccessoryLook HEADS[] = {{"Crown", 0.91f, -0.09f},  {"TopHat", 0.95f, -0.13f},     {"Cap", 0.95f, -0.04f},
                                   {"SunHat", 1.13f, -0.09f}, {"Graduation", 0.95f, -0.09f}, {"Helmet", 0.95f, -0.04f},
                                   {"Ribbon", 0.78f, -0.26f}, {"Hibiscus", 0.69f, -0.22f}};
constexpr AccessoryLook GLASSES[] = {{"Glasses", 1.0f, 0.19f},     {"Sunglasses", 1.0f, 0.19f},
                                     {"Goggles", 1.0f, 0.17f},     {"HeartGlasses", 1.0f, 0.19f},
                                     {"StarGlasses", 1.0f, 0.19f}, {"RainbowGlasses", 1.0f, 0.19f}};

void RegisterAccessory(const AccessoryLook& look) {
  const std::string key = std::string("Slither/Accessories/") + look.id;
  // The builder captures `key` and `look` by value, because it can run after this function's
  // locals are gone.
  Templates::Register(
      key,
      [key, look](Node root) {
        auto& renderer =
            root.AddChild("Picture").SetPosition(Vec2(0, look.ahead * Tuning::HEAD_ACROSS)).Add<SpriteRenderer>();
        renderer.sprite = Assets::LoadSprite(key);
        // A sprite that fails to load counts as square, so the height below still gets a usable
        // ratio.
        const Vec2 size = renderer.sprite ? renderer.sprite.size : Vec2(1);
        const float across = look.size * Tuning::HEAD_ACROSS;
        // The height follows the picture's own proportions. A Crown is 0.91 * 1.65, about 1.5
        // units across, and a sprite of 200 by 100 would make it half as high.
        renderer.size = Vec2(across, across * size.y / std::max(size.x, 1.0f));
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
