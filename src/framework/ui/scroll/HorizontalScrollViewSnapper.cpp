/*
 * Keeps a row of equal items resting with one of them in front. `Init` measures the row and picks
 * the starting item, and after a drag `Settle` turns the distance into whole steps. Steps go
 * through `StepBy` and `MoveToIndex` to `MoveToPos`, which starts the tween and the change of
 * looks. `OnSnapped` ends the move by recording the resting place that the next drag is measured
 * from, then tells the listeners.
 */
#include "framework/ui/scroll/HorizontalScrollViewSnapper.h"

#include "engine/ui/Image.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Marrek::ScrollView {

/// Positions and scales closer than this count as the same.
constexpr float TOLERANCE = 1e-3f;

void HorizontalScrollViewSnapper::OnStart() {
  if (!fillScrollByScript) Init();
}

void HorizontalScrollViewSnapper::Init() {
  elements_ = containerTransform.Children();
  // A hidden child would otherwise take an index and widen the limits.
  std::erase_if(elements_, [](Node child) { return !child.IsActiveSelf(); });
  // An empty row is left without measurements: `Settle` returns early for it and `StepBy` refuses
  // any index.
  if (elements_.empty()) return;

  if (!horizontalLayoutGroup) horizontalLayoutGroup = containerTransform.Get<LineLayout>();
  Layout::Rebuild(containerTransform);
  elementWidth_ = elements_.front().Size().x + horizontalLayoutGroup->spacing;
  lastPosX_ = containerTransform.Position().x;
  SetLimits();
  GoToStartingItem();
  // Runs after the starting move, so it also cancels the gradual change of looks that the move may
  // have begun.
  if (enableCustomProperties) ApplyCustomProperties(selectedIndex, true);
}

// `Init` reads the children afresh, so active items from earlier calls stay in the carousel and
// the starting item is chosen again.
void HorizontalScrollViewSnapper::AddElements(const std::vector<Node>& newElements) {
  for (Node element : newElements) element.SetParent(containerTransform).SetScale(Vec3(1));
  Init();
}

// Half the distance between the first and last items. Five items of 100 give 200, so `PositionOf`
// runs from 200 for item 0, through 0 for item 2, to -200 for item 4.
void HorizontalScrollViewSnapper::SetLimits() { positiveLimit_ = elementWidth_ * (GetElementsCount() - 1) / 2; }

void HorizontalScrollViewSnapper::GoToStartingItem() {
  const int last = GetElementsCount() - 1, middle = GetElementsCount() / 2;
  const bool even = GetElementsCount() % 2 == 0;
  // In the order of `EvenPosition` and of `OddPosition`.
  const auto choices =
      even ? std::vector{0, middle - 1, middle, last} : std::vector{0, middle - 1, middle, middle + 1, last};
  const size_t choice = even ? static_cast<size_t>(evenPosition) : static_cast<size_t>(oddPosition);
  // The clamp matters for tiny rows: with one item, the places beside the middle would be -1 and
  // 1.
  selectedIndex = std::clamp(choices.at(choice), 0, last);

  // The middle of an odd row is in front already when the row is centred, so there is no move and
  // nobody is told.
  if (!even && oddPosition == OddPosition::MIDDLE) return;
  const bool atAnEnd = choice == 0 || choice == choices.size() - 1;
  MoveToPos(PositionOf(selectedIndex) + (atAnEnd ? 0 : lastPosX_), 0);
}

void HorizontalScrollViewSnapper::Settle() {
  // Positive when the row went left, which is towards higher indices.
  const float dragged = lastPosX_ - containerTransform.Position().x;
  if (elements_.empty() || std::abs(dragged) < TOLERANCE) return;
  // The cast cuts towards zero. With items of 100 and a threshold of 0.3, a drag of 80 gives 1.1
  // and moves one item, while 60 gives 0.9 and moves none.
  const int steps = static_cast<int>(dragged / elementWidth_ + (IsPositive(dragged) ? threshold : -threshold));
  // Steps that would pass an end are not shortened to reach the last item; the row returns to
  // where it rested.
  if (steps == 0 || !StepBy(steps)) MoveToPos(lastPosX_, SNAP_TIME);
}

bool HorizontalScrollViewSnapper::StepBy(int steps) {
  const int index = selectedIndex + steps;
  if (index < 0 || index >= GetElementsCount()) return false;
  selectedIndex = index;
  MoveToIndex(index);
  return true;
}

void HorizontalScrollViewSnapper::MoveToIndex(int index) {
  // `MoveToPos` gives way to a snap under way, so that one has to be cancelled first.
  moving_.Cancel();
  MoveToPos(PositionOf(index), SNAP_TIME);
}

void HorizontalScrollViewSnapper::MoveToPos(float posX, float time) {
  if (moving_) return;
  moving_ = Tween::MoveX(containerTransform, posX, time).OnComplete({this, &HorizontalScrollViewSnapper::OnSnapped});
  if (enableCustomProperties) ApplyCustomProperties(selectedIndex, false);
}

void HorizontalScrollViewSnapper::OnSnapped() {
  // The handle and the resting place are brought up to date before the listeners hear, so one of
  // them may start the next move from here.
  moving_ = {};
  lastPosX_ = containerTransform.Position().x;
  TellListeners(selectedIndex);
  if (enableSnapSound) Sound::SoundManager::Instance().PlaySound(snapAudioClip.Name(), snapAudioClip);
}

void HorizontalScrollViewSnapper::ApplyCustomProperties(int index, bool instantaneous) {
  // An earlier change of look would go on to undo this one on the items that are left alone.
  for (const TweenHandle& tween : std::exchange(lookTweens_, {})) tween.Cancel();

  const CustomProperties& looks = customProperties;
  for (int i = 0; i < GetElementsCount(); ++i) {
    const Node item = elements_[i];
    const Vec3 scale(i == index ? looks.SelectedScale : looks.UnselectedScale);
    const Color color = i == index ? looks.SelectedColor : looks.UnselectedColor;
    if (glm::distance(item.Scale(), scale) < TOLERANCE) continue;

    const auto images = item.GetAllInChildren<Image>();
    if (instantaneous) {
      for (const Ref<Image>& image : images) image->color = color;
      item.SetScale(scale);
    } else {
      // The handles are kept so that the next change of looks can cancel whatever is still
      // running.
      for (const Ref<Image>& image : images) lookTweens_.push_back(Tween::Tint(image, color, looks.transitionTime));
      lookTweens_.push_back(Tween::Scale(item, scale, looks.transitionTime).Ease(looks.Easing));
    }
  }
}

}  // namespace Vantor::Marrek::ScrollView
