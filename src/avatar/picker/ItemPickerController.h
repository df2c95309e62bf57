#pragma once

#include <map>

#include "avatar/data/AvatarPackageProvider.h"

namespace Vantor::Kelvaro::Avatar {

class AvatarView;
class AvatarItemGroupTabButton;
class ColorButton;
class ColorButtonInstantiator;
class ItemButton;
class AvatarProvider;

/// The picker's tabs; every one from `top` on shows the group of its value plus 5.
enum class PickerTabs { none, body, top, dress, symbol, coat, bottom, shoes, hat, eyeWear, ears, neck, hands };

enum class ItemButtonState { unselected, selected };
enum class LockType { general, ad, coin, quest };
enum class LockState { locked, available };

/// What one item cell shows.
struct AvatarItemButtonData {
  std::string id;
  ItemGroup group{};
  std::string itemSpriteReference;
  ItemButtonState buttonState = ItemButtonState::unselected;
  LockType lockType = LockType::general;
  LockState lockState = LockState::available;
  /// Where the item came from.
  const AvatarPackage* package = nullptr;
  std::string unlockKey;
};

/// One section of the tab on screen: its cells, and the swatches of the item chosen in it.
class ItemSelectionGroup {
 public:
  /// The first registration of an id wins.
  void RegisterItemButton(const std::string& id, Ref<ItemButton> button) {
    availableItemButtons.try_emplace(id, button);
  }
  void RegisterColorButton(const std::string& id, Ref<ColorButton> button) {
    availableColorButtons.try_emplace(id, button);
  }
  void RegisterColorButtonInstantiator(Ref<ColorButtonInstantiator> instantiator) {
    colorButtonInstantiator = instantiator;
  }
  void UnRegisterColorButton(const std::string& id) { availableColorButtons.erase(id); }
  /// Marks the cell, and asks for the item's swatches.
  void NotifyItemButtonClick(const std::string& itemId);
  void NotifyColorButtonClick(const std::string& colorId);

  std::map<std::string, Ref<ItemButton>> availableItemButtons;
  std::map<std::string, Ref<ColorButton>> availableColorButtons;
  Ref<ColorButtonInstantiator> colorButtonInstantiator;
};

/// The rules of the item picker: which cells a tab has, which of them and of their swatches is chosen, what may be
/// worn together. Every change goes into the profile at once and is drawn on the avatar view. It lives for one visit of
/// the avatar scene.
class ItemPickerController : public Tracked {
 public:
  static constexpr PickerTabs INITIAL_TAB = PickerTabs::body;

  /// Made on first use.
  static ItemPickerController& Instance();
  static void SelfDestruct();
  /// The groups that a tab shows, one section each.
  static std::vector<ItemGroup> GroupsOf(PickerTabs tab);

  void Init(int itemSetIndex);
  /// Entering the edit mode.
  void InitAvatarPicking(int itemSetIndex);
  void SetTabSelected(PickerTabs tab);
  /// A snapshot of the edited avatar, a moment later.
  void SaveCurrentAvatar();
  /// Asks for a snapshot a moment later, and then runs `executeAfterSave`.
  void OnCloseItemPicker(Action executeAfterSave);

  void RegisterTabButton(PickerTabs tab, Ref<AvatarItemGroupTabButton> button);
  void RequestPickerInstantiation(PickerTabs tab);
  void OnAvatarPackagesLoad(const std::vector<AvatarPackage>& packages, ItemGroup group);
  void RegisterItemButton(const std::string& id, Ref<ItemButton> button, ItemGroup group);
  void RegisterColorButtonInstantiator(Ref<ColorButtonInstantiator> instantiator, ItemGroup group);
  void RegisterColorButton(const std::string& colorId, Ref<ColorButton> button, ItemGroup group);
  void NotifyItemButtonClick(const std::string& itemId, ItemGroup group);
  void NotifyColorButtonClick(const std::string& colorId, ItemGroup group);

  void SwitchItem(const std::string& itemId, ItemGroup group, bool shouldValidade);
  void SwitchColor(const std::string& colorId, ItemGroup group);
  /// Puts on the item in the colour, or in its first colour if its palette lacks that one.
  void OnItemRetrieved(const AvatarItem& item, Color color);
  /// A dress leaves no room for a top or a bottom, and the other way round.
  void ValidateItem(const std::string& itemId, ItemGroup group);
  /// A print needs a top or a dress to go on.
  bool CanApplyItem(const std::string& itemId, ItemGroup group) const;

  const AvatarItemSet& activeItemSet() const;
  AvatarProvider& avatarProvider() const;
  PickerTabs ActiveTab() const { return activeTab_; }

  Ref<AvatarView> avatarView;
  int activeItemSetIndex = 0;

 private:
  ItemSelectionGroup* SectionOf(ItemGroup group);
  /// Looks the slot's item up and draws it, unless a later change of the slot overtakes the answer.
  void Redraw(ItemGroup group, const std::string& itemId, Color color);
  /// `current`, if given, says whether the answer still counts when the palette comes.
  void PutOn(const AvatarItem& item, Color color, std::function<bool()> current);

  std::map<PickerTabs, Ref<AvatarItemGroupTabButton>> tabsDictionary_;
  PickerTabs activeTab_ = PickerTabs::none;
  std::map<ItemGroup, ItemSelectionGroup> selectionGroupDictionary_;
  /// The number of the latest change of each slot; an answer for an earlier one is dropped.
  std::map<ItemGroup, int> changes_;
  /// Ends the answers of a tab that is gone.
  std::unique_ptr<Tracked> tabOwner_ = std::make_unique<Tracked>();
};

}  // namespace Vantor::Kelvaro::Avatar
