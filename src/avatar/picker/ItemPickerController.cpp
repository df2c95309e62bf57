/*
 * Decides what the picker shows and what the avatar wears. Choosing a tab empties the panel and
 * asks for the packages of its groups; each answer becomes a section whose cells and swatches
 * register here, where the worn ones are marked. A tap marks the choice, writes it to the avatar
 * provider, takes off clothes that conflict, then fetches the item and its palette to dress the
 * view. Answers may come late, so those for a tab hang on tabOwner_, and those for a slot are
 * checked against its count in changes_.
 */
#include "avatar/picker/ItemPickerController.h"

#include "avatar/data/AvatarProvider.h"
#include "avatar/picker/ItemPicker.h"
#include "avatar/view/AvatarView.h"
#include "framework/platform/Extensions.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

// One holder for both Instance and SelfDestruct, created on first use.
std::unique_ptr<ItemPickerController>& Held() {
  static std::unique_ptr<ItemPickerController> controller;
  return controller;
}

LockType LockTypeOf(PackageUnlockMethod method) {
  switch (method) {
    case PackageUnlockMethod::rewardedAd:
      return LockType::ad;
    case PackageUnlockMethod::coins:
      return LockType::coin;
    case PackageUnlockMethod::quest:
      return LockType::quest;
    default:
      return LockType::general;
  }
}

// Goes by the prefix alone, so the id of a real garment must not begin with "empty", or
// ValidateItem would leave conflicting clothes on.
bool IsEmptyItem(const std::string& itemId) { return itemId.starts_with("empty"); }

}  // namespace

ItemPickerController& ItemPickerController::Instance() {
  if (!Held()) Held() = std::make_unique<ItemPickerController>();
  return *Held();
}

// References and pointers taken from Instance before this call must not be used after it. The next
// call to Instance makes a new controller with no tabs registered.
void ItemPickerController::SelfDestruct() { Held().reset(); }

std::vector<ItemGroup> ItemPickerController::GroupsOf(PickerTabs tab) {
  using G = ItemGroup;
  if (tab == PickerTabs::body) return {G::skin, G::hairStyle, G::eyebrows, G::eyes, G::nose, G::mouth};
  const int value = static_cast<int>(tab);
  if (value >= static_cast<int>(PickerTabs::top) && value <= static_cast<int>(PickerTabs::hands)) {
    // The tabs from top to hands run in the order of their groups, five values behind. An
    // enumerator added to one enum and not to the other would send tabs to the wrong groups.
    return {static_cast<ItemGroup>(value + 5)};
  }
  return {};
}

AvatarProvider& ItemPickerController::avatarProvider() const { return AvatarProvider::Instance(); }

const AvatarItemSet& ItemPickerController::activeItemSet() const {
  return avatarProvider().GetItemSetByIndex(activeItemSetIndex);
}

void ItemPickerController::Init(int itemSetIndex) {
  activeItemSetIndex = itemSetIndex;
  if (avatarView) avatarView->ApplyItemSet(activeItemSet());
}

void ItemPickerController::InitAvatarPicking(int itemSetIndex) {
  // The index comes first, because cells compare themselves with the active set as they register.
  activeItemSetIndex = itemSetIndex;
  SetTabSelected(INITIAL_TAB);
  if (avatarView) avatarView->ApplyItemSet(activeItemSet());
}

void ItemPickerController::SetTabSelected(PickerTabs tab) {
  const auto mark = [this](PickerTabs which, ItemGroupTabButtonState state) {
    const auto found = tabsDictionary_.find(which);
    // A tab whose button has not registered, or is gone, can still be chosen; just the marking is
    // skipped.
    if (found != tabsDictionary_.end() && found->second) found->second->OnStateChange(state);
  };
  if (tab == PickerTabs::none) {
    if (activeTab_ != PickerTabs::none) mark(activeTab_, ItemGroupTabButtonState::unselected);
    // Empties the panel and drops the answers that the tab before was waiting for.
    RequestPickerInstantiation(PickerTabs::none);
    activeTab_ = PickerTabs::none;
    return;
  }
  // Choosing the tab in front again keeps its sections instead of loading them anew.
  if (tab == activeTab_) return;
  if (activeTab_ != PickerTabs::none) mark(activeTab_, ItemGroupTabButtonState::unselected);
  activeTab_ = tab;
  mark(tab, ItemGroupTabButtonState::selected);
  RequestPickerInstantiation(tab);
}

void ItemPickerController::SaveCurrentAvatar() {
  if (ItemPicker::Instance) ItemPicker::Instance->SaveAvatar(activeItemSet().avatarImageFile);
}

void ItemPickerController::OnCloseItemPicker(Action executeAfterSave) {
  if (ItemPicker::Instance) {
    ItemPicker::Instance->TakeSnapAfterDelay(activeItemSet().avatarImageFile, std::move(executeAfterSave));
  } else if (executeAfterSave) {
    // Without a panel there is nothing to photograph, but the caller's next step still has to run.
    executeAfterSave();
  }
}

void ItemPickerController::RegisterTabButton(PickerTabs tab, Ref<AvatarItemGroupTabButton> button) {
  tabsDictionary_[tab] = button;
}

void ItemPickerController::RequestPickerInstantiation(PickerTabs tab) {
  if (ItemPicker::Instance) ItemPicker::Instance->ClearList();
  // Entries left here would make OnAvatarPackagesLoad take the groups of a reopened tab for
  // answered ones and build no sections.
  selectionGroupDictionary_.clear();
  // Answers that the tab before was waiting for are dropped with their owner.
  tabOwner_ = std::make_unique<Tracked>();
  const Ref<AvatarPackageProvider> provider = AvatarPackageProvider::Instance;
  if (!provider) return;
  for (const ItemGroup group : GroupsOf(tab)) {
    provider->GetAvatarPackagesAsync(
        {group, {*tabOwner_, [this](const auto& packages, ItemGroup g) { OnAvatarPackagesLoad(packages, g); }}, {}});
  }
}

void ItemPickerController::OnAvatarPackagesLoad(const std::vector<AvatarPackage>& packages, ItemGroup group) {
  // A group answered twice, by loads that overlapped, keeps its first section.
  if (selectionGroupDictionary_.contains(group)) return;
  std::vector<AvatarItemButtonData> cells;
  // Each cell is given the address of its package, so the packages must outlive the cells.
  for (const AvatarPackage& package : packages) {
    const LockType lockType = LockTypeOf(package.unlockMethod);
    for (const AvatarItem& item : package.itemAssets) {
      // A package can hold items of several groups; the others belong to other sections.
      if (item.group != group) continue;
      // Every package is open to the child.
      cells.push_back({item.id, group, item.thumb, ItemButtonState::unselected, lockType, LockState::available,
                       &package, package.unlockKey});
    }
  }
  // The entry must exist before the section is built, since its swatch box and cells register
  // during that call and are ignored when SectionOf finds nothing.
  selectionGroupDictionary_.try_emplace(group);
  if (ItemPicker::Instance) ItemPicker::Instance->InstantiateItemPicker(cells, *this, group);
}

// The pointer leads into the dictionary and is good only until the next tab request clears it.
// Null means that the group has no section in front.
ItemSelectionGroup* ItemPickerController::SectionOf(ItemGroup group) {
  const auto found = selectionGroupDictionary_.find(group);
  return found == selectionGroupDictionary_.end() ? nullptr : &found->second;
}

void ItemPickerController::RegisterColorButtonInstantiator(Ref<ColorButtonInstantiator> instantiator, ItemGroup group) {
  if (ItemSelectionGroup* section = SectionOf(group)) section->RegisterColorButtonInstantiator(instantiator);
}

void ItemPickerController::RegisterItemButton(const std::string& id, Ref<ItemButton> button, ItemGroup group) {
  ItemSelectionGroup* section = SectionOf(group);
  if (!section) return;
  section->RegisterItemButton(id, button);
  const SavableItem* worn = activeItemSet().GetActiveItemOnGroup(group);
  // Goes to the section and not to this class's own NotifyItemButtonClick: the worn item is marked
  // and its palette loaded, but the outfit is neither written nor redrawn.
  if (worn && worn->itemId == id) section->NotifyItemButtonClick(id);
}

void ItemPickerController::RegisterColorButton(const std::string& colorId, Ref<ColorButton> button, ItemGroup group) {
  ItemSelectionGroup* section = SectionOf(group);
  if (!section) return;
  section->RegisterColorButton(colorId, button);
  const SavableItem* worn = activeItemSet().GetActiveItemOnGroup(group);
  // Marks the swatch only; the colour is already in the outfit.
  if (worn && worn->colorId == colorId) section->NotifyColorButtonClick(colorId);
}

void ItemPickerController::NotifyItemButtonClick(const std::string& itemId, ItemGroup group) {
  // Checked before anything is marked, so a refused tap leaves both the selection and the outfit
  // as they were.
  if (!CanApplyItem(itemId, group)) return;
  if (ItemSelectionGroup* section = SectionOf(group)) section->NotifyItemButtonClick(itemId);
  SwitchItem(itemId, group, true);
}

void ItemPickerController::NotifyColorButtonClick(const std::string& colorId, ItemGroup group) {
  if (ItemSelectionGroup* section = SectionOf(group)) section->NotifyColorButtonClick(colorId);
  SwitchColor(colorId, group);
}

bool ItemPickerController::CanApplyItem(const std::string&, ItemGroup group) const {
  if (group != ItemGroup::symbol) return true;
  const SavableItemSet& outfit = activeItemSet().savableItemSet;
  // A print needs a garment to sit on. It is refused only when top and dress are both empty; a
  // dress without a top is enough.
  return !(outfit.topItem.itemId == EmptyItems::emptyTop && outfit.dressItem.itemId == EmptyItems::emptyDress);
}

void ItemPickerController::SwitchItem(const std::string& itemId, ItemGroup group, bool shouldValidade) {
  avatarProvider().UpdateItemSet(activeItemSetIndex, group, itemId);
  // True for a tap. ValidateItem passes false when it takes something off, so one removal does not
  // set off another round of checks.
  if (shouldValidade) ValidateItem(itemId, group);
  // Looked up after the updates, so the colour is the one the slot holds now.
  const SavableItem* worn = activeItemSet().GetActiveItemOnGroup(group);
  if (worn) Redraw(group, itemId, Marrek::Extensions::GetColorFromHex(worn->colorId));
}

void ItemPickerController::SwitchColor(const std::string& colorId, ItemGroup group) {
  const SavableItem* worn = activeItemSet().GetActiveItemOnGroup(group);
  if (!worn) return;
  // Copied, because the update below may rewrite the entry that worn points to.
  const std::string itemId = worn->itemId;
  avatarProvider().UpdateItemSet(activeItemSetIndex, group, itemId, colorId);
  Redraw(group, itemId, Marrek::Extensions::GetColorFromHex(colorId));
}

void ItemPickerController::Redraw(ItemGroup group, const std::string& itemId, Color color) {
  const Ref<AvatarPackageProvider> provider = AvatarPackageProvider::Instance;
  if (!provider) return;
  // Each slot counts its own changes. If two shirts are tapped quickly, their requests carry 1 and
  // 2, and the answer for 1 is dropped whenever it comes; a change of shoes in between does not
  // disturb either.
  const int change = ++changes_[group];
  // An answer that comes after a later change of the same slot would dress it in what the child chose before.
  const auto current = [this, group, change] { return changes_[group] == change; };
  provider->GetItemAsync(itemId, color,
                         {{*this,
                           [this, current](const AvatarItem& item, Color wanted) {
                             if (current()) PutOn(item, wanted, current);
                           }},
                          {}});
}

// Carries no count, so the item is put on whatever was requested since.
void ItemPickerController::OnItemRetrieved(const AvatarItem& item, Color color) { PutOn(item, color, {}); }

void ItemPickerController::PutOn(const AvatarItem& item, Color color, std::function<bool()> current) {
  const Ref<AvatarPackageProvider> provider = AvatarPackageProvider::Instance;
  if (!provider) return;
  const auto put = [this, item, color, current](AvatarColorPaletteAsset asset) {
    // Checked a second time, because the palette is another request and the child may have chosen
    // again while it loaded.
    if (current && !current()) return;
    const bool known = std::ranges::find(asset.palette, color) != asset.palette.end();
    // A colour that the item does not come in gives way to the first of its palette: with red and
    // blue on offer, green becomes red and blue stays. An empty palette leaves the colour alone.
    const Color chosen = known || asset.palette.empty() ? color : asset.palette.front();
    if (avatarView) avatarView->SwitchItem(item, chosen);
    // Writes the colour back, so the stored outfit matches the one drawn even when the colour was
    // replaced.
    avatarProvider().UpdateItemSet(activeItemSetIndex, item, chosen);
  };
  provider->GetItemPaletteAsync(item.id, {{*this, put}, {}});
}

// Keeps a dress from being worn with a top or a bottom. Putting on trousers empties the dress
// slot, and putting on a dress empties both of the others; the remaining groups conflict with
// nothing.
void ItemPickerController::ValidateItem(const std::string& itemId, ItemGroup group) {
  // Taking something off makes room; it never takes anything else off.
  if (IsEmptyItem(itemId)) return;
  const SavableItemSet& outfit = activeItemSet().savableItemSet;
  if (group == ItemGroup::top || group == ItemGroup::bottom) {
    if (outfit.dressItem.itemId != EmptyItems::emptyDress) SwitchItem(EmptyItems::emptyDress, ItemGroup::dress, false);
  } else if (group == ItemGroup::dress) {
    if (outfit.topItem.itemId != EmptyItems::emptyTop) SwitchItem(EmptyItems::emptyTop, ItemGroup::top, false);
    // Read afresh, as taking off the top has just updated the set.
    if (activeItemSet().savableItemSet.bottomItem.itemId != EmptyItems::emptyBottom) {
      SwitchItem(EmptyItems::emptyBottom, ItemGroup::bottom, false);
    }
  }
}

void ItemSelectionGroup::NotifyItemButtonClick(const std::string& itemId) {
  for (auto& [id, button] : availableItemButtons) {
    if (button) button->SetState(id == itemId ? ItemButtonState::selected : ItemButtonState::unselected);
  }
  // The swatches of the item before no longer count; those of the new palette register as they are
  // spawned.
  availableColorButtons.clear();
  const Ref<AvatarPackageProvider> provider = AvatarPackageProvider::Instance;
  const Ref<ColorButtonInstantiator> box = colorButtonInstantiator;
  if (!provider || !box) return;
  // The box is the owner of the request, so an answer that comes after its section is gone is
  // dropped.
  provider->GetItemPaletteAsync(
      itemId, {{box,
                [box](AvatarColorPaletteAsset asset) {
                  box->GenerateColorButtons(AvatarItemColorData::GetColorDataListFromColors(asset.palette));
                }},
               {}});
}

// Only moves the mark. Storing and drawing the colour is left to the controller, which lets
// registration use this too.
void ItemSelectionGroup::NotifyColorButtonClick(const std::string& colorId) {
  for (auto& [id, button] : availableColorButtons) {
    if (button) button->SetState(id == colorId ? ColorButtonState::selected : ColorButtonState::unselected);
  }
}

}  // namespace Vantor::Kelvaro::Avatar
