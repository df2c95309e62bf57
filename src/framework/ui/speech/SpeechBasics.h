// What the framework's bubbles and the app's balloon have in common.
#pragma once

#include "engine/text/Label.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Speech {

/// Types a text out on a label. The whole text is set at once and uncovered letter by letter, so that words do not
/// jump to the next line as they grow.
class Typewriter : public Component {
 public:
  /// That of the same object, if left empty.
  Ref<Label> text;
  int charactersPerSecond = 20;

 protected:
  void OnWake() override;
  /// Spaces take no time of their own.
  void Type(std::string message, Action onEnd);
  /// Stops without reporting the end, and empties the label.
  void Erase();

 private:
  Routine TypeOut(std::string message, Action onEnd);
};

/// Counts as one dialog in front of the scene while it is active, however many speeches follow each other.
class SpeechHost : public Component {
 public:
  bool isActive() const { return isActive_; }

 protected:
  void SetIsActive(bool active);
  void OnDestroy() override { SetIsActive(false); }

 private:
  bool isActive_ = false;
};

}  // namespace Vantor::Marrek::Speech
