#include "framework/Register.h"

namespace Vantor::Marrek {

void Register() {}

}  // namespace Vantor::Marrek
