// Every look of the snake game: what a snake can wear on its head or over its eyes, the floors of the arena and the
// colours of the snakes. The profile keeps the ids of the child's choices.
#pragma once

#include "app/profile/GameRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "framework/Vantor.h"
#include "framework/content/AddressableLoader.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

struct BaseAccessory {
  std::string id;
};

struct AccessoryItem : BaseAccessory {
  /// The sprite of its cell in the customisation scene.
  std::string thumb;
  /// The template that is attached to the head.
  std::string asset;
  CustomizeCategories type = CustomizeCategories::GLASSES;
  KELVARO_RECORD(id, thumb, asset, type)
};

struct Arena : BaseAccessory {
  /// The floor's tile.
  std::string background;
  Color color;
  KELVARO_RECORD(id, background, color)
};

struct ColorTemplate : BaseAccessory {
  /// Of the head and the segments, in turn.
  std::vector<Color> colors;
  /// Of the name, the board's row and the template's cell; the first is the name's.
  std::vector<Color> displayColors;
  KELVARO_RECORD(id, colors, displayColors)
};

struct SlitherAcessoriesSO {
  static constexpr char ASSET[] = "Slither/Catalogue";
  static SlitherAcessoriesSO Load() { return Json::LoadAsset<SlitherAcessoriesSO>(ASSET); }

  /// An empty id gives the first of the list; an id that no entry has, nothing.
  const Arena* GetArena(const std::string& id) const;
  const ColorTemplate* GetColorTemplate(const std::string& id) const;
  const AccessoryItem* GetHead(const std::string& id) const;
  const AccessoryItem* GetGlasses(const std::string& id) const;
  std::vector<const AccessoryItem*> GetAccessoriesByType(CustomizeCategories type) const;
  const AccessoryItem* GetRandomHead() const;
  const AccessoryItem* GetRandomGlasses() const;
  /// Glasses or a head with even chances, then any of that kind.
  const AccessoryItem* GetRandomAccessory() const;
  const ColorTemplate* GetRandomColorTemplate() const;

  /// Hands the item's template to `onLoad`: at once if it was asked for before (nothing while that load still runs),
  /// else when it has loaded. Nothing is called if it fails.
  static void LoadAccessoryItem(const AccessoryItem& item,
                                Callback<const Marrek::Addressables::ObjectTemplate*> onLoad);
  /// Lets go of a template that was asked for; the next request loads it again.
  static void ReleaseAccessory(const std::string& asset);
  /// Forgets what was loaded, for a fresh start.
  static void ForgetLoads();

  /// Heads and glasses, mixed.
  std::vector<AccessoryItem> accessories;
  std::vector<Arena> arenas;
  std::vector<ColorTemplate> colorTemplates;
  KELVARO_RECORD(accessories, arenas, colorTemplates)
};

/// Makes the catalogue reachable from both scenes of the game. Each scene carries one; the first to wake keeps it
/// across scene loads, and those that come after it go.
class SlitherAccessories : public Component {
 public:
  static inline Ref<SlitherAccessories> Instance;

  /// The catalogue of the holder, or one read afresh when there is none.
  static const SlitherAcessoriesSO& Catalogue();
  /// Hands the holder back to the scene of `sceneObject`, so that it goes with that scene while what the scene still
  /// starts can read it, and the holder of the next scene takes over.
  void UnloadAcessories(Node sceneObject);

  std::optional<SlitherAcessoriesSO> slitherAcessories;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  bool handedBack_ = false;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
