// The wishes of a computer's snake: where to head and whether to sprint. Its snake turns and sprints by them; it moves
// nothing itself.
#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

class AI : public Component {
 public:
  static constexpr float ROAM_INTERVAL = 5, ROAM_RANGE = 250, SPRINT_INTERVAL = 3;
  /// Of the sensor around the head.
  static constexpr float SENSOR_RADIUS = 12;

  /// Food came into the sensor.
  void OnFoodEnter(Vec3 food);
  /// Another snake's head or segment is inside the sensor, at this fixed step.
  void OnSnakeStay(Vec3 other);

  /// Not normalised; zero leaves the heading as it is.
  Vec3 direction{0};
  bool sprint = false;

 protected:
  void OnStart() override;

 private:
  Routine Roam();
  Routine ChooseSprint();

  float startHeight_ = 0;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
