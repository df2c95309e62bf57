#pragma once

#include <set>

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Plugin {

/// Tells the app which request keys have an advert ready: all that it asked for while the device is online, and none
/// while it is not. It tells again whenever the connection comes or goes.
class AdvertStock : public Component {
 public:
  static AdvertStock& Instance();

  void Load(const std::string& requestKey);

 private:
  void OnWake() override;
  void OnUpdate() override;

  std::set<std::string> keys_;
  bool wasOnline_ = false;
};

}  // namespace Vantor::Plugin
