#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// The base of a scene's manager that has a scene to go back to, by the back key or by a button.
class BaseSceneManager : public Component {
 public:
  void OnBackButtonPressed() { BackCallback(); }

  /// The name under which the scene listens to the back key.
  std::string backKey;
  std::string backScene;

 protected:
  /// When the scene starts: sets the back scene and listens to the back key.
  virtual void EnterScene();
  /// When the manager is destroyed.
  virtual void LeaveScene();
  /// Goes to `backScene` through the jump adventure's transition.
  virtual void BackCallback();

  void OnStart() override { EnterScene(); }
  void OnDestroy() override { LeaveScene(); }
};

}  // namespace Vantor::Kelvaro
