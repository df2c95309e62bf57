#pragma once

#include "engine/text/Label.h"
#include "videos/Videos.h"

namespace Vantor::Kelvaro::Videos {

/// A developer's check: fetches a catalogue from the test storage, and shows what was read of it.
class JsonTest : public Component {
 public:
  Ref<Label> text;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Videos
