// The views of the item picker: the panel, its sections of item cells with their boxes of colour swatches, and the
// tabs. They draw what `ItemPickerController` decides and report taps to it.
#pragma once

#include "avatar/picker/ItemPickerController.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "framework/ui/layout/LazyImage.h"

namespace Vantor::Kelvaro::Avatar {

class AvatarSnapCamera;
class ColorButtonInstantiator;

/// One section: the cells of a group, and its swatch box.
class ItemButtonInstantiator : public Component {
 public:
  void Constructor(const std::vector<AvatarItemButtonData>& itemsList, ItemPickerController& controller,
                   ItemGroup group, Action onSizeChangeAction);
  void GenerateItemButtons(const std::vector<AvatarItemButtonData>& itemsList);
  void Destroy() { Engine::Destroy(Object()); }

  std::string itemButtonPrefab;
  /// Named after the group.
  Ref<Label> title;
  Node buttonsScrollView;
  Ref<ColorButtonInstantiator> colorButtonInstantiator;
  /// May be empty.
  Ref<GridLayout> itemsGrid;
  /// The authored cells, and those of a phone.
  Vec2 tabletCellSize{380}, phoneCellSize{550};

 private:
  ItemPickerController* itemPickerController_ = nullptr;
};

/// The badge of a cell that is not open yet.
class LockIndicator : public Component {
 public:
  void Constructor(LockType type, LockState state);
  LockState state() const { return state_; }
  void SetState(LockState state);

  Sprite spriteGeneral, spriteAd, spriteCoin;
  Ref<Image> image;

 private:
  LockState state_ = LockState::available;
};

/// One item.
class ItemButton : public Component {
 public:
  void Constructor(const AvatarItemButtonData& data, ItemPickerController& controller);
  ItemButtonState state() const { return state_; }
  void SetState(ItemButtonState state);
  const AvatarItemButtonData& data() const { return data_; }
  void OnClick();

  Node selectIndicator;
  Ref<Marrek::Components::LazyImage> lazyImage;
  Ref<LockIndicator> lockIndicator;
  Ref<Image> backgroundColor;

 private:
  AvatarItemButtonData data_;
  ItemButtonState state_ = ItemButtonState::unselected;
  ItemPickerController* itemPickerController_ = nullptr;
};

enum class ColorButtonState { unselected, selected };

/// One swatch.
class ColorButton : public Component {
 public:
  void Constructor(const AvatarItemColorData& data, ItemPickerController& controller, ItemGroup group);
  const std::string& colorId() const { return colorId_; }
  ColorButtonState state() const { return state_; }
  void SetState(ColorButtonState state);
  void OnClick();

  Ref<Image> colorImage;
  /// May be empty.
  Node selectIndicator;

 private:
  std::string colorId_;
  ColorButtonState state_ = ColorButtonState::unselected;
  ItemPickerController* itemPickerController_ = nullptr;
  ItemGroup group_{};
};

/// A section's box of swatches. In a compact section it opens and closes, and the section grows and shrinks with it.
class ColorButtonInstantiator : public Component {
 public:
  /// A compact section's height without its swatches.
  static constexpr float PARENT_COLLAPSED_HEIGHT = 360;
  static constexpr float ANIMATION_TIME = 0.3f;

  void Constructor(ItemPickerController& controller, ItemGroup group, Action onSizeChangeAction);
  void GenerateColorButtons(const std::vector<AvatarItemColorData>& palette);
  void SpawnColorButtons(const std::vector<AvatarItemColorData>& palette);
  void ClearPalette();
  void ShowPicker();
  void HidePicker(Action onAnimationFinish = {});
  void Destroy() { Engine::Destroy(Object()); }

  std::string colorButtonPrefab;
  Node paletteScrollView;
  Node colorBox;
  Node parentBox;
  bool isFullPicker = false;

 private:
  void OnStart() override;
  void Resize(float boxHeight);

  ItemPickerController* itemPickerController_ = nullptr;
  ItemGroup group_{};
  float colorBoxInitialHeight_ = 0, colorBoxInitialWidth_ = 0;
  bool isBoxVisible_ = false;
  Action onSizeChangeAction_;
};

/// The panel of the edit mode, which holds the sections of the tab in front.
class ItemPicker : public Component {
 public:
  static constexpr char SECTION_TEMPLATE[] = "Avatar/Picker/Section";
  static constexpr char FULL_SECTION_TEMPLATE[] = "Avatar/Picker/FullSection";
  static constexpr char ITEM_TEMPLATE[] = "Avatar/Picker/ItemButton";
  static constexpr char COLOR_TEMPLATE[] = "Avatar/Picker/ColorButton";
  /// Between a request and its snapshot.
  static constexpr float SNAP_DELAY = 0.2f;

  /// Set as it wakes.
  static inline Ref<ItemPicker> Instance;
  /// The groups shown as compact sections, one under the other.
  static bool IsBodyGroup(ItemGroup group);

  void InstantiateItemPicker(const std::vector<AvatarItemButtonData>& itemsList, ItemPickerController& controller,
                             ItemGroup itemGroup);
  void ClearList();
  void OnChildSizeChange();
  void SaveAvatar(const std::string& fileName);
  /// Waits, asks for a snapshot, and runs `executeAfterSave`.
  void TakeSnapAfterDelay(const std::string& fileName, Action executeAfterSave);

  std::string ItemButtonInstantiatorPrefab = SECTION_TEMPLATE;
  std::string ItemButtonInstantiatorPrefabFull = FULL_SECTION_TEMPLATE;
  Node itemsPickerListContainer, itemsPickerFullContainer;
  Ref<AvatarSnapCamera> snapCamera;
  Ref<LineLayout> verticalLayoutGroup;
  std::vector<Ref<ItemButtonInstantiator>> itemButtonInstantiators;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  Routine SnapLater(std::string fileName, Action executeAfterSave);

  float initialSpacing_ = 0;
};

enum class ItemGroupTabButtonState { selected, unselected };

/// One of the picker's tabs.
class AvatarItemGroupTabButton : public Component {
 public:
  void OnStateChange(ItemGroupTabButtonState state);
  void OnTabClick();
  ItemGroupTabButtonState state() const { return state_; }

  PickerTabs tab = PickerTabs::none;
  Node selectedBackground, unselectedBackground;

 private:
  void OnStart() override;

  ItemGroupTabButtonState state_ = ItemGroupTabButtonState::unselected;
};

}  // namespace Vantor::Kelvaro::Avatar
