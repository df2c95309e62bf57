#pragma once

#include "framework/ui/scroll/SnappingRow.h"

namespace Vantor::Marrek::ScrollView {

/// The simpler carousel. It watches which item is in the middle, until the first time that an arrow moves it.
/// Listeners are told as a move begins. It expects an even number of items centred on the row, or an odd number that
/// are shifted one item to the right.
class ScrollViewSnapper : public SnappingRow {
 public:
  void MoveLeft() { StepBy(-1); }
  void MoveRight() { StepBy(1); }
  /// Snaps to `selectedObject`.
  void Move();
  void MoveToPosition(int position);
  void MoveToCenter() { MoveToPosition(Middle()); }
  /// Takes longer for an item that is further away, and tells nobody.
  void SelectObjectByClick(int objectIndex);
  /// Puts the middle item in front at once.
  void Reset();

  /// The row, with a `LineLayout`.
  Node containerObject;
  std::vector<Node> objectsList;
  /// For a carousel that is turned upright: the row still moves along its own x, but is watched along the world's y.
  bool isVertical = false;
  bool shouldCheckObject = true;
  int selectedObject = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Settle() override { Move(); }
  void StepBy(int steps);
  void DetectSelection();
  int Count() const { return static_cast<int>(objectsList.size()); }
  int Middle() const { return Count() / 2; }
  Vec3 SelectedPosition() const;

  /// Where the row began, in its parent's space: the middle of the window.
  Vec3 center_{0};
  float initialContainerXPosition_ = 0;
  /// An item's width with the spacing.
  float objectBoxSize_ = 0;
};

}  // namespace Vantor::Marrek::ScrollView
