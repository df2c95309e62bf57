// The scene where the child dresses the snake: a head accessory or glasses, the arena, the colours and the nickname,
// each saved as soon as it is chosen. A preview snake on a preview floor shows the choice.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "framework/ui/layout/LazyImage.h"
#include "games/slither/look/Catalogue.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

class ScrollViewItem;
class ScrollViewArena;
class ScrollViewColorTemplate;

/// Where the preview's accessory is drawn.
inline constexpr int PREVIEW_LAYER = 8;
inline constexpr char PREVIEW_LAYER_NAME[] = "3DUI";

class CustomizeManager : public Component {
 public:
  struct CustomizeCategory {
    Sprite iconNormal, iconSelected;
    Ref<Image> iconImage, backgroundImage;
    Ref<Label> text;
    CustomizeCategories category = CustomizeCategories::HEAD;
  };

  static constexpr float FADE_IN = 0.3f;
  static inline Ref<CustomizeManager> Instance;

  void OnClickCategory(int category);
  void OnClickBack();
  void OnChangeName(const std::string& name);

  void LoadAccessory(const std::string& id, CustomizeCategories type);
  void LoadCurrentAccessory();
  void LoadArena(const Arena* arena);
  void LoadColorTemplate(const ColorTemplate* colors);
  void DeselectPreviousItem(ScrollViewItem* cell);
  void DeselectPreviousArena(ScrollViewArena* cell);
  void DeselectPreviousColorTemplate(ScrollViewColorTemplate* cell);
  void LoadScrollViewItems();

  Node acessoriesParent;
  Ref<ScrollView> scrollView;
  Node scrollViewParent;
  Builder scrollViewRemoveTemplate, scrollViewItemTemplate, scrollViewArenaTemplate, scrollViewColorTemplateTemplate;
  std::vector<CustomizeCategory> categories;
  Sprite backgroundNormal, backgroundSelected;
  Color textColorNormal, textColorSelected;
  CustomizeCategories currentCategory = CustomizeCategories::HEAD;
  Ref<SpriteRenderer> arenaSpriteRenderer;
  std::vector<Ref<SpriteRenderer>> snakePieces;
  Ref<TextField> inputField;
  /// The accessory loaded last, until it is released.
  std::optional<std::string> loadedAsset;
  Ref<ScrollViewItem> selectedItem;
  Ref<ScrollViewArena> selectedArena;
  Ref<ScrollViewColorTemplate> selectedColorTemplate;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LoadAccessoryItem(std::string id, CustomizeCategories type);
  void DrawTab(CustomizeCategory& tab, bool selected) const;
  static const SlitherAcessoriesSO& Catalogue() { return SlitherAccessories::Catalogue(); }

  /// Counts the loads asked for, so that only the last one's delivery is attached.
  int accessoryRequest_ = 0;
  /// The template that the latest choice found still loading, and so got nothing of yet.
  std::string awaited_;
};

/// A cell of a head accessory or of glasses.
class ScrollViewItem : public Component {
 public:
  void OnClick();
  void Select(bool selected) { this->selected.SetActive(selected); }

  CustomizeCategories type = CustomizeCategories::NONE;
  Ref<Marrek::Components::LazyImage> lazyImage;
  Node selected;
  AccessoryItem item;
};

class ScrollViewArena : public Component {
 public:
  void OnClick();
  void Select(bool selected) { this->selected.SetActive(selected); }

  Node selected;
  Ref<Image> thumb;
  Arena arena;
};

class ScrollViewColorTemplate : public Component {
 public:
  void OnClick();
  void Select(bool selected) { this->selected.SetActive(selected); }

  std::vector<Ref<Image>> pieces;
  Node selected;
  ColorTemplate colorTemplate;
};

/// The cell that takes the accessory off.
class ScrollViewRemove : public Component {
 public:
  void OnClick();
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
