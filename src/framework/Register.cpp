#include "framework/Register.h"

#include "framework/ui/kit/Look.h"

namespace Vantor::Marrek {

void Register() { Kit::InstallLook(); }

}  // namespace Vantor::Marrek
