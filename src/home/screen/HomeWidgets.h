// The small components around the home screen's two sections.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "framework/ui/kit/ColorCollections.h"

namespace Vantor::Kelvaro::Home {

/// The child's portrait, in a ring of their gem's colour. Until the avatar has been photographed, a placeholder shows.
class AvatarRingColor : public Component {
 public:
  Ref<Image> imageRingStone;
  SlimeUI::ColorCollections colors;
  Ref<Image> avatarImage;
  Node avatarImagePlaceholderGO;

 protected:
  void OnStart() override;
};

/// The buttons that replay the onboarding call and open the camp's gift kit.
class CallButtonController : public Component {
 public:
  void OnCallClick();
  void OnGiftClick();
};

/// Gives its object the size of another when it starts.
class CanvasSizeController : public Component {
 public:
  Node referenceSizeRectTransform;

 protected:
  void OnStart() override { Object().SetSize(referenceSizeRectTransform.Size()); }
};

/// On iOS the native player does not pause the app, and reports here when it closes.
class IOSWatcher : public Component {
 public:
  void OnVideoPlayerClosed(const std::string& message);

  AudioClip backgroundMusic;
};

/// Keeps one label out of sight while another, which is scaled in and out over it, shows.
class StandInLabel : public Component {
 public:
  Node standIn, principal;

 protected:
  void OnLateUpdate() override { standIn.SetActive(principal.Scale().x < 0.5f); }
};

}  // namespace Vantor::Kelvaro::Home
