#include "main/Features.h"

#include "framework/Register.h"

namespace Vantor {

void RegisterFeatures() {
  // Lower layers first.
  Marrek::Register();
}

}  // namespace Vantor
