#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"

namespace Drive {

/// Answers the driver's requests, which docs/driver.md lists, for an app that is running on the stepped clock.
class Session : public Engine::Tracked {
 public:
  explicit Session(Engine::Runtime& runtime);

  /// One line of JSON in, one out.
  std::string Answer(const std::string& line);
  void RunFor(double seconds);

 private:
  using Json = nlohmann::ordered_json;

  Json Step(const Json& request);
  Json Tap(const Json& request);
  Json Frames(const Json& request);
  Json Away(const Json& request);
  Json Calls(const Json& request);

  Engine::Runtime& runtime_;
  std::vector<std::pair<std::string, std::string>> calls_;
};

/// Puts a JSON object of texts and numbers into the store. Throws if it is something else.
void FillStore(const std::string& json);
/// Only checks that `FillStore` would take it.
void CheckStoreValues(const std::string& json);

}  // namespace Drive
