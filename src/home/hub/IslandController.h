#pragma once

#include "engine/tween/Tween.h"
#include "framework/content/AddressableDownloadView.h"
#include "home/hub/SnapController.h"

namespace Vantor::Kelvaro::HubWorld {

/// Marks the point on which the camera centres for an island.
class SnapAnchor : public Component {};

/// An island's name tag. It fades the canvas group of its own object.
class LabelTag : public Component {
 public:
  static constexpr float FadeTime = 0.15f;

  void Show(bool byPassAnimations) { FadeTo(1, byPassAnimations); }
  void Hide(bool byPassAnimations) { FadeTo(0, byPassAnimations); }

 private:
  void FadeTo(float alpha, bool byPassAnimations);

  TweenHandle fade_;
};

/// One island of the hub: the game that it leads to, its name tag, and the download of that game's package.
class IslandController : public Component {
 public:
  /// Empty for an island that has no game yet.
  const std::string& GetSceneName() const { return IsAddressable ? _sceneNameAddressable : _scene; }
  /// Whether it is known yet if the game is on the device.
  bool IsChecked() const { return !IsAddressable || _checkedISDownloaded; }
  bool NeedsDownload() const { return IsAddressable && !_isDownloaded; }
  /// Fetches the package, showing the progress. The game does not open by itself afterwards.
  void DownloadAssets();

  void SetIsCurrentIsland(bool inFront) { _isCurrentIsland = inFront; }
  /// The name tag and, if it is due, the download button; only on an island in front that is not downloading.
  void ShowLabel(bool byPassAnimations);
  void HideLabel(bool byPassAnimations);

  Island island = Island::Happiness;
  /// In front on the first visit of a run.
  bool startingIsland = false;
  /// Left empty, the first one among the children.
  Ref<SnapAnchor> anchor;
  /// May be empty.
  Ref<LabelTag> labelTag;

  /// The scene of a built-in game.
  std::string _scene;
  /// Whether the game is the scene `_sceneNameAddressable` of the package `_label` instead.
  bool IsAddressable = false;
  std::string _sceneNameAddressable;
  std::string _label;
  Ref<AddressableDownloadView> _addressableDownloadView;

 protected:
  void OnWake() override;

 private:
  void OnChecked(bool downloaded);
  void OnDownloadEnded();
  void SetDownloadButton(bool visible);

  bool _isDownloading = false;
  bool _isDownloaded = false;
  bool _checkedISDownloaded = false;
  bool _isCurrentIsland = false;
};

}  // namespace Vantor::Kelvaro::HubWorld
