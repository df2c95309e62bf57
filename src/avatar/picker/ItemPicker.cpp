/*
 * Builds a tab's sections from item data and keeps their cells, swatches and layout up to date.
 * InstantiateItemPicker makes a section, whose Constructor sets up the swatch box and then the
 * cells; both register with the controller, which may select a cell before its registration
 * returns. The palette of a selected item comes back to the swatch box, which fills, opens or
 * closes. Changes of the box's height travel through the size action to OnChildSizeChange, which
 * makes the column lay itself out again.
 */
#include "avatar/picker/ItemPicker.h"

#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/view/AvatarSnapCamera.h"
#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "framework/platform/DeviceInfo.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

constexpr int TABLET_COLUMNS = 3, PHONE_COLUMNS = 2;

// The group's value is the index, so the titles must stay in the order of the enum. The upper
// bound is inclusive, which needs ITEM_GROUP_COUNT + 1 entries; value 1 gives "Pele", while 0 and
// values out of range give an empty title.
std::string TitleOf(ItemGroup group) {
  static constexpr const char* TITLES[] = {"",        "Pele",           "Cabelo",           "Sobrancelhas", "Olhos",
                                           "Nariz",   "Boca",           "Blusas",           "Vestidos",     "Estampas",
                                           "Casacos", "Calças e saias", "Sapatos",          "Chapéus",      "Óculos",
                                           "Brincos", "Colares",        "Luvas e pulseiras"};
  const int value = static_cast<int>(group);
  return value >= 0 && value <= ITEM_GROUP_COUNT ? TITLES[value] : "";
}

}  // namespace

bool ItemPicker::IsBodyGroup(ItemGroup group) {
  using G = ItemGroup;
  // The same six groups that the controller's GroupsOf lists for the body tab. One left out here
  // would be built from the full template, in the full container.
  constexpr ItemGroup BODY[] = {G::skin, G::eyebrows, G::eyes, G::mouth, G::nose, G::hairStyle};
  return std::ranges::find(BODY, group) != std::end(BODY);
}

void ItemPicker::OnStart() {
  if (verticalLayoutGroup) initialSpacing_ = verticalLayoutGroup->spacing;
}

void ItemPicker::InstantiateItemPicker(const std::vector<AvatarItemButtonData>& itemsList,
                                       ItemPickerController& controller, ItemGroup itemGroup) {
  const bool body = IsBodyGroup(itemGroup);
  const Node section = Instantiate(body ? ItemButtonInstantiatorPrefab : ItemButtonInstantiatorPrefabFull,
                                   body ? itemsPickerListContainer : itemsPickerFullContainer);
  const Ref<ItemButtonInstantiator> instantiator = section.Get<ItemButtonInstantiator>();
  itemButtonInstantiators.push_back(instantiator);
  instantiator->Constructor(itemsList, controller, itemGroup, {this, &ItemPicker::OnChildSizeChange});
}

void ItemPicker::ClearList() {
  // The references go first, then the sections they point to, in both containers, since the tab
  // before may have used either.
  itemButtonInstantiators.clear();
  // At once, so that the new tab's cells are alone under their names.
  for (const Node& child : itemsPickerListContainer.Children()) DestroyNow(child);
  for (const Node& child : itemsPickerFullContainer.Children()) DestroyNow(child);
}

// The spacing switches between two values and so never drifts: a column that starts at 10 goes to
// 10.001, and back to 10 at the next change.
void ItemPicker::OnChildSizeChange() {
  if (!verticalLayoutGroup) return;
  // The alternation makes the column lay the sections out again.
  verticalLayoutGroup->spacing =
      verticalLayoutGroup->spacing == initialSpacing_ ? initialSpacing_ + 0.001f : initialSpacing_;
}

void ItemPicker::SaveAvatar(const std::string& fileName) {
  if (!snapCamera) return;
  // The callback captures nothing of this panel and has an owner of its own, so refreshing the
  // carousel does not hang on the panel.
  snapCamera->TakeSnap(
      fileName, {Owner::Forever(), [] { AvatarCarousselController::Instance().UpdateActiveAvatarCarrouselImage(); }},
      SNAP_DELAY);
}

void ItemPicker::TakeSnapAfterDelay(const std::string& fileName, Action executeAfterSave) {
  StartRoutine(SnapLater(fileName, std::move(executeAfterSave)));
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle once it has waited. The action follows the request for a snapshot and is
// not tied to the snapshot's own callback.
Routine ItemPicker::SnapLater(std::string fileName, Action executeAfterSave) {
  co_await Seconds(SNAP_DELAY);
  SaveAvatar(fileName);
  if (executeAfterSave) executeAfterSave();
}

void ItemButtonInstantiator::Constructor(const std::vector<AvatarItemButtonData>& itemsList,
                                         ItemPickerController& controller, ItemGroup group, Action onSizeChangeAction) {
  itemPickerController_ = &controller;
  if (title) title->text = TitleOf(group);
  Object().SetName(std::string("Section") + std::string(NamesOf(group)[static_cast<int>(group)]));
  // The swatch box first, so that a cell chosen as it registers can show its colours.
  if (colorButtonInstantiator) colorButtonInstantiator->Constructor(controller, group, std::move(onSizeChangeAction));
  GenerateItemButtons(itemsList);
  // The child's own choice is in sight when the section opens.
  if (const Ref<ScrollView> scroll = buttonsScrollView.Parent().Get<ScrollView>()) {
    // The cells registered while they were generated, and the controller marked the worn one then,
    // so their states can be read here.
    for (const Node& cell : buttonsScrollView.Children()) {
      const Ref<ItemButton> button = cell.Get<ItemButton>();
      if (button && button->state() == ItemButtonState::selected) scroll->CenterOn(cell);
    }
  }
  if (itemsGrid) {
    const bool tablet = Marrek::Devices::DeviceInfo::isTablet();
    itemsGrid->columns = tablet ? TABLET_COLUMNS : PHONE_COLUMNS;
    // With the default sizes, a tablet's row is 3 × 380 = 1140 wide and a phone's 2 × 550 = 1100,
    // without spacing.
    itemsGrid->cellSize = tablet ? tabletCellSize : phoneCellSize;
  }
}

// Needs the controller that Constructor stores, as it is dereferenced for each record.
void ItemButtonInstantiator::GenerateItemButtons(const std::vector<AvatarItemButtonData>& itemsList) {
  for (const AvatarItemButtonData& record : itemsList) {
    Instantiate(itemButtonPrefab, buttonsScrollView).Get<ItemButton>()->Constructor(record, *itemPickerController_);
  }
}

void LockIndicator::Constructor(LockType type, LockState state) {
  // Set before the image is looked up, so the badge is shown or hidden even where there is no
  // image to give a sprite.
  SetState(state);
  if (!image) image = Object().Get<Image>();
  if (!image) return;
  // Quest locks have no sprite of their own and share the general one.
  image->sprite = type == LockType::coin ? spriteCoin : type == LockType::ad ? spriteAd : spriteGeneral;
}

void LockIndicator::SetState(LockState state) {
  state_ = state;
  Object().SetActive(state == LockState::locked);
}

void ItemButton::Constructor(const AvatarItemButtonData& data, ItemPickerController& controller) {
  data_ = data;
  itemPickerController_ = &controller;
  if (lazyImage) lazyImage->LoadSprite(data.itemSpriteReference);
  SetState(data.buttonState);
  if (lockIndicator) lockIndicator->Constructor(data.lockType, data.lockState);
  Object().SetName(data.id);
  // Registered last: if this is the worn item, the controller selects the cell during this call,
  // and the SetState above would undo that if it came later.
  controller.RegisterItemButton(data.id, this, data.group);
}

void ItemButton::SetState(ItemButtonState state) {
  state_ = state;
  if (selectIndicator) selectIndicator.SetActive(state == ItemButtonState::selected);
}

// The cell does not mark itself, because the controller may refuse the item; the mark comes back
// through SetState.
void ItemButton::OnClick() {
  if (itemPickerController_) itemPickerController_->NotifyItemButtonClick(data_.id, data_.group);
}

void ColorButton::Constructor(const AvatarItemColorData& data, ItemPickerController& controller, ItemGroup group) {
  itemPickerController_ = &controller;
  group_ = group;
  colorId_ = data.id;
  if (colorImage) colorImage->color = data.color;
  Object().SetName("Color" + data.id);
  // If this is the worn colour, the swatch is marked as selected before this call returns.
  controller.RegisterColorButton(colorId_, this, group);
}

void ColorButton::SetState(ColorButtonState state) {
  state_ = state;
  if (selectIndicator) selectIndicator.SetActive(state == ColorButtonState::selected);
}

void ColorButton::OnClick() {
  if (itemPickerController_) itemPickerController_->NotifyColorButtonClick(colorId_, group_);
}

void ColorButtonInstantiator::Constructor(ItemPickerController& controller, ItemGroup group,
                                          Action onSizeChangeAction) {
  itemPickerController_ = &controller;
  group_ = group;
  controller.RegisterColorButtonInstantiator(this, group);
  // Measured while the box still has its authored size. OnStart may collapse it to 0, and this
  // height is where ShowPicker's animation ends.
  if (colorBox) {
    colorBoxInitialHeight_ = colorBox.Size().y;
    colorBoxInitialWidth_ = colorBox.Size().x;
  }
  if (parentBox && !isFullPicker) parentBox.SetSize({parentBox.Size().x, PARENT_COLLAPSED_HEIGHT});
  onSizeChangeAction_ = std::move(onSizeChangeAction);
}

void ColorButtonInstantiator::OnStart() {
  if (isFullPicker) {
    ClearPalette();
  } else if (!isBoxVisible_) {
    // Left out when a palette has already opened the box, since collapsing it would work against
    // the opening animation.
    Resize(0);
  }
  if (onSizeChangeAction_) onSizeChangeAction_();
}

// Sets box and section together, so a box of 120 makes the section 360 + 120 = 480 high. It
// reports each step, which lets the column follow the animation.
void ColorButtonInstantiator::Resize(float boxHeight) {
  // The box keeps the width that the section's layout gives it.
  if (colorBox) colorBox.SetSizeDelta({colorBox.SizeDelta().x, boxHeight});
  if (parentBox) parentBox.SetSize({parentBox.Size().x, PARENT_COLLAPSED_HEIGHT + boxHeight});
  if (onSizeChangeAction_) onSizeChangeAction_();
}

void ColorButtonInstantiator::GenerateColorButtons(const std::vector<AvatarItemColorData>& palette) {
  // The old swatches stay while the box closes and are cleared at the end of the animation, so it
  // does not shrink empty.
  if (palette.size() == 1 && isBoxVisible_) return HidePicker({this, &ColorButtonInstantiator::ClearPalette});
  ClearPalette();
  SpawnColorButtons(palette);
  // A box that is already open gets its new swatches in place, without another animation.
  if (palette.size() > 1 && !isBoxVisible_) ShowPicker();
}

void ColorButtonInstantiator::SpawnColorButtons(const std::vector<AvatarItemColorData>& palette) {
  for (const AvatarItemColorData& record : palette) {
    Instantiate(colorButtonPrefab, paletteScrollView)
        .Get<ColorButton>()
        ->Constructor(record, *itemPickerController_, group_);
  }
  // A single colour is no choice.
  if (palette.size() <= 1) return ClearPalette();
  if (const Ref<ScrollView> scroll = paletteScrollView.Parent().Get<ScrollView>()) scroll->ScrollToStart();
}

void ColorButtonInstantiator::ClearPalette() {
  for (const Node& child : paletteScrollView.Children()) DestroyNow(child);
}

void ColorButtonInstantiator::ShowPicker() {
  // Set before the animation ends, so a palette that arrives meanwhile finds the box open and does
  // not start it again.
  isBoxVisible_ = true;
  if (isFullPicker) return;
  // A closing animation still under way would set the same heights.
  Tween::Cancel(TweenTarget(this));
  // The cubic ease covers most of the way early: halfway through the time, a box of 200 is at 175
  // and its section at 535.
  Tween::Value(this, 0.0f, colorBoxInitialHeight_, ANIMATION_TIME, [this](float height) {
    Resize(height);
  }).Ease(Ease::OutCubic);
}

void ColorButtonInstantiator::HidePicker(Action onAnimationFinish) {
  isBoxVisible_ = false;
  // A full section has no height to animate, so it clears its swatches at once and does not run
  // the given action.
  if (isFullPicker) return ClearPalette();
  Tween::Cancel(TweenTarget(this));
  Tween::Value(this, colorBoxInitialHeight_, 0.0f, ANIMATION_TIME, [this](float height) { Resize(height); })
      .Ease(Ease::OutCubic)
      .OnComplete(onAnimationFinish ? onAnimationFinish : Action{});
}

void AvatarItemGroupTabButton::OnStart() {
  OnStateChange(ItemGroupTabButtonState::unselected);
  // The controller finds the button by its tab, so a second button with the same tab would replace
  // this one.
  ItemPickerController::Instance().RegisterTabButton(tab, this);
}

void AvatarItemGroupTabButton::OnStateChange(ItemGroupTabButtonState state) {
  state_ = state;
  if (state == ItemGroupTabButtonState::selected || state == ItemGroupTabButtonState::unselected) {
    const bool selected = state == ItemGroupTabButtonState::selected;
    if (selectedBackground) selectedBackground.SetActive(selected);
    if (unselectedBackground) unselectedBackground.SetActive(!selected);
  }
}

// A tap on the tab in front changes nothing, as SetTabSelected returns early for it.
void AvatarItemGroupTabButton::OnTabClick() { ItemPickerController::Instance().SetTabSelected(tab); }

}  // namespace Vantor::Kelvaro::Avatar
