/*
 * Both functions ask the engine for its primary touch on each call and keep nothing in between.
 */
#include "framework/ui/input/SingleTouchInteration.h"

#include <stdexcept>

#include "engine/input/Input.h"

namespace Vantor::Marrek::Interactions::SingleTouchInteration {

bool hasTouch() { return Input::PrimaryTouch() != nullptr; }

Vec3 GetSingleTouchPosition() {
  // Without this check, the next line would dereference null.
  if (!hasTouch()) throw std::logic_error("There is no touch: test hasTouch first");
  return {Input::PrimaryTouch()->position, 0};
}

}  // namespace Vantor::Marrek::Interactions::SingleTouchInteration
