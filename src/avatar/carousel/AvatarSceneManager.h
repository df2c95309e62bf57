#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

/// The avatar maker's scene: its back key and buttons, and the clean slate that every visit starts from.
class AvatarSceneManager : public Component {
 public:
  static constexpr char backKey[] = "avatarBack";

  /// Set when the scene starts; it also hosts the carousel's timed steps.
  static inline Ref<AvatarSceneManager> Instance;

  void OnBackClick();
  void OnSettingsClick();
  /// The shop, on its avatar menu.
  void OpenShop();

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace Vantor::Kelvaro::Avatar
