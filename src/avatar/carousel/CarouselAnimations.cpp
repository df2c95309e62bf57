/*
 * Drives the avatar scene's motions with tweens that run on after the starting call returns, so
 * follow-up work sits in completion callbacks or coroutines. PositionSwap turns the ring and
 * reports start and end through its signals. SelectionEditSwapAnimation records where the slots
 * stand when the edit mode is entered and uses those places for the way back, so the two
 * directions belong together as a pair. It also drives ShowHideItemPickerAnimation, which slides
 * the picker. The two decorations, a pulsing glow and a background colour wave, run independently
 * of the ring.
 */
#include "avatar/carousel/CarouselAnimations.h"

#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/view/AvatarView.h"

namespace Vantor::Kelvaro::Avatar {

void PositionSwap::OnWake() {
  Instance = this;
  // An element's index means the same slot in swapableElements, carrouselItems and
  // leanSwapAnimations_. There are at least five handles, so three sortable elements still give
  // room for the ring's five places.
  elementsCount_ = std::ssize(swapableElements);
  leanSwapAnimations_.assign(std::max(elementsCount_, AvatarCarousselController::PLACES), {});
}

void PositionSwap::UpdateSortingOrder(Ref<SortingGroup> group, int layer) {
  if (group) group->sortingOrder = layer;
}

// A bad index, an empty item or a missing place ends the call before any tween starts, and
// onArrival is then not run. The handle holds the position tween, which also carries onArrival;
// the scale tween runs beside it for the same time.
void PositionSwap::Move(int element, Node place, float duration, std::function<void()> onArrival) {
  if (element < 0 || element >= std::ssize(carrouselItems) || !carrouselItems[element] || !place) return;
  const Node slot = carrouselItems[element]->Object();
  TweenHandle& tween = leanSwapAnimations_[element];
  tween = Tween::MoveWorld(slot, place.WorldPosition(), duration).OnComplete({this, std::move(onArrival)});
  Tween::Scale(slot, place.Scale(), duration);
}

void PositionSwap::Swap(int frontIndex, int rightMiddleIndex, int rightBackIndex, int leftBackIndex,
                        int leftMiddleIndex, bool immediately) {
  for (const Ref<CarouselAvatarItem>& item : carrouselItems) {
    if (!item) continue;
    if (item->index == frontIndex) {
      item->ShowGemClick();
    } else {
      item->HideGemClick();
    }
  }
  const float duration = immediately ? 0 : swapTime;
  // Moves of an earlier turn are stopped first, so that two tweens do not pull one slot to
  // different places.
  for (TweenHandle& tween : leanSwapAnimations_) tween.Cancel();
  animStartAction.Emit();

  const auto groupOf = [this](int element) {
    return element >= 0 && element < std::ssize(swapableElements) ? swapableElements[element] : Ref<SortingGroup>{};
  };
  // The front slot is raised before it moves, so it passes over the others on its way; theirs
  // change on arrival. An index outside swapableElements gives an empty group, which
  // UpdateSortingOrder ignores.
  UpdateSortingOrder(groupOf(frontIndex), frontLayer);
  Move(frontIndex, avatarFrontPosition, duration, [this] {
    animEndAction.Emit();
    // Name edits, shut off by the arrow buttons, open again here. Exists() keeps a late arrival
    // from making a new controller.
    if (AvatarCarousselController::Exists()) AvatarCarousselController::Instance().shouldUpdateName = true;
  });
  const std::pair<int, Node> others[] = {{rightMiddleIndex, avatarRightMiddlePosition},
                                         {rightBackIndex, avatarRightBackPosition},
                                         {leftBackIndex, avatarLeftBackPosition},
                                         {leftMiddleIndex, avatarLeftMiddlePosition}};
  // With the default layers the back slots end at 0, the middle ones at 1 and the front one at 10.
  for (const auto& [element, place] : others) {
    // The back slots sink behind the middle ones as they arrive.
    const int order = place == avatarRightBackPosition || place == avatarLeftBackPosition ? backLayer : backLayer + 1;
    Move(element, place, duration,
         [this, groupOf, slot = element, order] { UpdateSortingOrder(groupOf(slot), order); });
  }
}

// Element k goes to place (frontIndex + k) % count: with five elements and a frontIndex of 2,
// element 0 goes to place 2 and element 3 wraps round to place 0. frontIndex must not be negative,
// since % keeps the sign. The element bound for frontPosition gets its layer at once, the others
// on arrival. All moves last equally long, so the last element's arrival announces the end.
void PositionSwap::Swap(int frontIndex) {
  const int count = std::ssize(swapableElements);
  if (count == 0 || positionsList.size() < swapableElements.size()) return;
  for (TweenHandle& tween : leanSwapAnimations_) tween.Cancel();
  animStartAction.Emit();
  for (int k = 0; k < count; ++k) {
    const int place = (frontIndex + k) % count;
    const int order = place < std::ssize(layersList) ? layersList[place] : backLayer;
    if (place == frontPosition) UpdateSortingOrder(swapableElements[k], order);
    Move(k, positionsList[place], swapTime, [this, k, order, count] {
      UpdateSortingOrder(swapableElements[k], order);
      if (k == count - 1) animEndAction.Emit();
    });
  }
}

void ShowHideItemPickerAnimation::OnStart() {
  if (itemPicker && itemPickerHidePosition) itemPicker.SetAnchoredPosition(itemPickerHidePosition.AnchoredPosition());
  if (backButton && backButtonHidePosition) backButton.SetAnchoredPosition(backButtonHidePosition.AnchoredPosition());
}

void ShowHideItemPickerAnimation::ShowItemPicker() {
  Tween::MoveAnchored(itemPicker, itemPickerShowPosition.AnchoredPosition(), showTime).Ease(Ease::InCubic);
  Tween::MoveAnchored(backButton, backButtonShowPosition.AnchoredPosition(), showTime).Ease(Ease::InCubic);
}

void ShowHideItemPickerAnimation::HideItemPicker() {
  Tween::MoveAnchored(itemPicker, itemPickerHidePosition.AnchoredPosition(), hideTime).Ease(Ease::OutCubic);
  Tween::MoveAnchored(backButton, backButtonHidePosition.AnchoredPosition(), hideTime).Ease(Ease::OutCubic);
}

void SelectionEditSwapAnimation::OnStart() {
  // The slots, the camera and the decorations are in the world; the rest is on the interface's canvas.
  const auto worldY = [](const Node& node) { return node ? node.WorldPosition().y : 0.0f; };
  const auto anchoredY = [](const Node& node) { return node ? node.AnchoredPosition().y : 0.0f; };
  // Rest positions are read once, before anything has moved. Each is kept in the form its return
  // tween takes: Position() for Tween::Move, AnchoredPosition() for Tween::MoveAnchored.
  topYHidePosition_ = worldY(topHidePosition);
  bottomYHidePosition_ = worldY(bottomHidePosition);
  topUIYHidePosition_ = anchoredY(topUIElementsHidePosition);
  bottomUIYHidePosition_ = anchoredY(bottomUIElementsHidePosition);
  const auto at = [](const Node& node) { return node ? node.Position() : Vec3(0); };
  const auto anchored = [](const Node& node) { return node ? node.AnchoredPosition() : Vec2(0); };
  gemGlowPosition_ = at(avatarGemGlow);
  effectsPosition_ = at(avatarBackgroundEffects);
  cameraPosition_ = at(mainCamera);
  leftPosition_ = anchored(buttonLeft);
  rightPosition_ = anchored(buttonRight);
  topUIPosition_ = anchored(interfaceTopElements);
  bottomUIPosition_ = anchored(interfaceBottomElements);
  if (onAvatarEditButton) onAvatarEditButton.SetActive(true);
  if (AvatarCarousselController::Exists()) {
    AvatarCarousselController::Instance().RegisterSelectionEditSwapAnimation(this);
  }
}

void SelectionEditSwapAnimation::AnimateToEditMode(Node avatarCenter, Node avatarRightMiddle, Node avatarRightBack,
                                                   Node avatarLeftBack, Node avatarLeftMiddle, Action onAnimationEnd,
                                                   Ref<CarouselAvatarItem> editedItem) {
  // The places are recorded before any slot moves, and their order matters: 0 is the centre, 1 and
  // 4 the middle slots, 2 and 3 the back ones. ToSelectMode relies on these numbers.
  slotPositions_.clear();
  for (const Node& slot : {avatarCenter, avatarRightMiddle, avatarRightBack, avatarLeftBack, avatarLeftMiddle}) {
    slotPositions_.push_back(slot.WorldPosition());
  }
  CarouselAvatarItem::canSwitchGem = false;
  for (const Ref<CarouselAvatarItem>& item : carrouselItems) {
    if (item) item->HideGemClick();
  }
  // With the defaults this is 0.42 seconds. The back slots leave at once and the middle ones 0.08
  // later, so all four are away after 0.5 seconds.
  const float partial = animTimeToEdit * partialPercentage;
  for (const Node& slot : {avatarRightBack, avatarLeftBack}) {
    Tween::MoveWorldY(slot, topYHidePosition_, partial).Ease(Ease::OutCubic);
  }
  for (const Node& slot : {avatarRightMiddle, avatarLeftMiddle}) {
    Tween::MoveWorldY(slot, topYHidePosition_, partial).Ease(Ease::OutCubic).Delay(groupTwoDelay);
  }
  if (buttonLeft)
    Tween::MoveAnchored(buttonLeft, leftButtonHidePosition.AnchoredPosition(), partial).Ease(Ease::OutCubic);
  if (buttonRight) {
    Tween::MoveAnchored(buttonRight, rightButtonHidePosition.AnchoredPosition(), partial).Ease(Ease::OutCubic);
  }
  if (interfaceTopElements) {
    Tween::MoveAnchoredY(interfaceTopElements, topUIYHidePosition_, partial).Ease(Ease::OutCubic);
  }
  if (showHideItemPickerAnimation) showHideItemPickerAnimation->ShowItemPicker();
  if (interfaceBottomElements) {
    Tween::MoveAnchoredY(interfaceBottomElements, bottomUIYHidePosition_, partial).Ease(Ease::OutCubic);
    if (onAvatarEditButton) onAvatarEditButton.SetActive(false);
  }

  // Centre slot, camera, glow and effects share this delay and duration, so they travel as one,
  // from 0.15 to 0.85 seconds by default.
  const float delay = centerMoveDelayToEdit;
  Tween::MoveWorld(avatarCenter, avatarEditPosition.WorldPosition(), animTimeToEdit)
      .Ease(Ease::InOutCubic)
      .Delay(delay)
      .OnComplete({this, [this, onAnimationEnd, editedItem] {
                     // The caller's action runs before the view appears, and the slot keeps its
                     // placeholder until the flight is over.
                     if (onAnimationEnd) onAnimationEnd();
                     if (avatarView) avatarView->Show();
                     if (editedItem) editedItem->HidePlaceholder();
                   }});
  if (mainCamera && cameraEditPosition) {
    Tween::Move(mainCamera, cameraEditPosition.Position(), animTimeToEdit).Ease(Ease::InOutCubic).Delay(delay);
  }
  if (avatarGemGlow && avatarGemGlowEditPosition) {
    Tween::MoveWorld(avatarGemGlow, avatarGemGlowEditPosition.WorldPosition(), animTimeToEdit)
        .Ease(Ease::InOutCubic)
        .Delay(delay);
  }
  if (avatarBackgroundEffects && avatarBackgroundEffectsEditPosition) {
    Tween::MoveWorld(avatarBackgroundEffects, avatarBackgroundEffectsEditPosition.WorldPosition(), animTimeToEdit)
        .Ease(Ease::InOutCubic)
        .Delay(delay);
  }
}

void SelectionEditSwapAnimation::AnimateToSelectMode(Node avatarCenter, Node avatarRightMiddle, Node avatarRightBack,
                                                     Node avatarLeftBack, Node avatarLeftMiddle,
                                                     Ref<CarouselAvatarItem> editedItem) {
  StartRoutine(
      ToSelectMode({avatarCenter, avatarRightMiddle, avatarRightBack, avatarLeftBack, avatarLeftMiddle}, editedItem));
}

// The slots come by value because the coroutine goes on after its caller has returned; a reference
// to the caller's temporary list would dangle after the first wait.
Routine SelectionEditSwapAnimation::ToSelectMode(std::vector<Node> slots, Ref<CarouselAvatarItem> editedItem) {
  co_await Seconds(0.1f);
  if (editedItem) editedItem->DisplayCarousselMode();
  if (avatarView) avatarView->Hide();
  if (showHideItemPickerAnimation) showHideItemPickerAnimation->HideItemPicker();
  // Without an earlier AnimateToEditMode there are no recorded places, 0 against 5, so the picker
  // is hidden but nothing is moved.
  if (slotPositions_.size() != slots.size()) co_return;

  Tween::MoveWorld(slots[0], slotPositions_[0], animTimeToSelect).Ease(Ease::InOutCubic);
  if (mainCamera) Tween::Move(mainCamera, cameraPosition_, animTimeToSelect).Ease(Ease::InOutCubic);
  if (avatarGemGlow) Tween::Move(avatarGemGlow, gemGlowPosition_, animTimeToSelect).Ease(Ease::InOutCubic);
  if (avatarBackgroundEffects) {
    Tween::Move(avatarBackgroundEffects, effectsPosition_, animTimeToSelect).Ease(Ease::InOutCubic);
  }
  CarouselAvatarItem::canSwitchGem = true;
  for (const Ref<CarouselAvatarItem>& item : carrouselItems) {
    if (item) item->ShowGemClick();
  }
  // The reverse of the way out: the middle slots start first, at 0.2 seconds by default, and the
  // back ones at 0.28.
  for (const int middle : {1, 4}) {
    Tween::MoveWorld(slots[middle], slotPositions_[middle], animTimeToSelect)
        .Ease(Ease::OutCubic)
        .Delay(backMoveDelayToSelect);
  }
  for (const int back : {2, 3}) {
    Tween::MoveWorld(slots[back], slotPositions_[back], animTimeToSelect)
        .Ease(Ease::OutCubic)
        .Delay(backMoveDelayToSelect + groupTwoDelay);
  }
  const float partial = animTimeToSelect * partialPercentage;
  // The interface comes last, starting 0.36 seconds after the centre slot by default.
  const float last = backMoveDelayToSelect + 2 * groupTwoDelay;
  for (const auto& [node, place] : {std::pair{buttonLeft, leftPosition_},
                                    {buttonRight, rightPosition_},
                                    {interfaceTopElements, topUIPosition_},
                                    {interfaceBottomElements, bottomUIPosition_}}) {
    if (node) Tween::MoveAnchored(node, place, partial).Ease(Ease::OutCubic).Delay(last);
  }
  if (interfaceBottomElements) {
    if (onAvatarEditButton) onAvatarEditButton.SetActive(true);
  }
}

// Runs once, because it shrinks the object it measures: a second pass would take 0.92 of 0.92.
// Show and Hide call it too, as they may come before OnStart.
void GlowAnimation::TakeReferences() {
  if (taken_) return;
  taken_ = true;
  parent_ = Object().Parent();
  minScaleVector_ = Object().Scale() * minScale;
  maxScaleVector_ = Object().Scale() * maxScale;
  Object().SetScale(minScaleVector_);
}

void GlowAnimation::OnStart() {
  TakeReferences();
  Play(Direction::max);
}

// Each end starts the opposite direction, so the pulse keeps itself going. One direction takes
// half of `time`, 1.2 of 2.4 seconds by default.
void GlowAnimation::Play(Direction direction) {
  const bool up = direction == Direction::max;
  Tween::Scale(Object(), up ? maxScaleVector_ : minScaleVector_, time * 0.5f)
      .Ease(Ease::InOutCubic)
      .OnComplete({this, [this, up] { Play(up ? Direction::min : Direction::max); }});
}

void GlowAnimation::Show() {
  TakeReferences();
  // The parent is scaled, not the object itself, so popping in or out does not disturb the pulse.
  if (parent_) Tween::Scale(parent_, Vec3(1), showTime).Ease(Ease::OutCubic);
}

void GlowAnimation::Hide() {
  TakeReferences();
  if (parent_) Tween::Scale(parent_, Vec3(0), hideTime).Ease(Ease::InOutCubic);
}

void NewBackgroundColorAnimation::OnStart() {
  // Kept because each wave starts by setting the scale to zero and needs the full size to grow
  // back to.
  if (colorChangeGlow) colorChangeFullScale_ = colorChangeGlow->Object().Scale();
}

void NewBackgroundColorAnimation::SetinitIalColor(Color color) {
  if (colorChangeGlow) colorChangeGlow->color = color;
  if (backgroundColor) backgroundColor->color = color;
}

void NewBackgroundColorAnimation::AnimateColorChange(Color newColor) { StartRoutine(ChangeLater(newColor)); }

// The wave grows in the new colour over the old background, which takes that colour only once it
// is covered, by default 0.9 seconds after the call. A tween still running on the glow is
// cancelled before the scale is reset, or it would go on changing it.
Routine NewBackgroundColorAnimation::ChangeLater(Color newColor) {
  co_await Seconds(0.3f);
  if (!colorChangeGlow) co_return;
  const Node glow = colorChangeGlow->Object();
  Tween::Cancel(glow);
  glow.SetScale(Vec3(0));
  colorChangeGlow->color = newColor;
  co_await Tween::Scale(glow, colorChangeFullScale_, animTime);
  if (backgroundColor) backgroundColor->color = newColor;
}

}  // namespace Vantor::Kelvaro::Avatar
