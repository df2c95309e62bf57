/*
 * Keeps one shared record of where a navigation comes from and leads to; a request replaces three
 * of its names and leaves BackScene, UIScene and the asset reference as they were.
 */
#include "framework/navigation/NavigatorData.h"

#include "engine/core/Stage.h"

namespace Vantor::Marrek::Navigation {

NavigatorData& NavigatorData::Instance() {
  static NavigatorData data;
  return data;
}

std::string NavigatorData::CurrentScene() { return Stage::Active().Name(); }

void NavigatorData::UpdateNavigatorData(const std::string& targetScene, const std::string& transitionScene) {
  // The arguments may be these very members.
  std::string target = targetScene;
  TransitionScene = transitionScene;
  CallerScene = CurrentScene();
  TargetScene = std::move(target);
}

}  // namespace Vantor::Marrek::Navigation
