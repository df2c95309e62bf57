#include "framework/Register.h"

#include "framework/scenes/SpeechTemplates.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Marrek {

void Register() {
  Kit::InstallLook();
  RegisterSpeechTemplates();
}

}  // namespace Vantor::Marrek
