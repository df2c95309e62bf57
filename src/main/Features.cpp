#include "main/Features.h"

#include "app/Register.h"
#include "framework/Register.h"

namespace Vantor {

void RegisterFeatures() {
  // Lower layers first.
  Marrek::Register();
  Kelvaro::Register();
}

}  // namespace Vantor
