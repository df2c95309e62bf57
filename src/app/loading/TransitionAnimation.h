#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// What a transition scene covers the screen with, and uncovers it again.
class TransitionAnimation : public Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Vantor::Kelvaro
