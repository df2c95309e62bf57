#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Parts of the run screen that come and go together. Fades work on the `tint`, so that whatever was translucent stays
/// so.
struct ShowSceneElements {
  /// Takes in an object and everything below it.
  void Add(Node node);
  void Show() const { SetShown(true); }
  void Hide() const { SetShown(false); }
  /// From where each picture and text is now.
  void FadeTo(float alpha) const;
  void SetInteractable(bool interactable) const;

  std::vector<Node> gameObjects;
  std::vector<Ref<Label>> texts;
  std::vector<Ref<Image>> images;
  std::vector<Ref<Button>> buttons;

 private:
  void SetShown(bool shown) const;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
