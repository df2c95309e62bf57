#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Carries the child's choice from the carousel into the run. The first one made stays for good.
class CharacterSelected : public Component {
 public:
  static inline Ref<CharacterSelected> Instance;

  void SetStageDataIndex(int index) { stageDataIndex = index; }
  void SetPlayerSprite(const Sprite& picture) { sprite = picture; }

  Sprite sprite;
  /// Into the catalogue; -1 while the random cell is in front.
  int stageDataIndex = 0;

 protected:
  void OnWake() override {
    if (Instance) return Destroy(Object());
    Instance = this;
    Object().MakePersistent();
  }
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
