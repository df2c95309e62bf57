#pragma once

#include "engine/core/Math.h"
#include "framework/Vantor.h"

/// Where the one finger is, for controls that follow it. The held mouse counts as a finger.
namespace Vantor::Marrek::Interactions::SingleTouchInteration {

bool hasTouch();
/// In screen pixels, with z = 0. Throws without a touch.
Vec3 GetSingleTouchPosition();

}  // namespace Vantor::Marrek::Interactions::SingleTouchInteration
