/*
 * Runs the framework's registrations one after another, with the kit's look installed before the
 * scenes and templates.
 */
#include "framework/Register.h"

#include "framework/scenes/SpeechTemplates.h"
#include "framework/scenes/dialogs/Dialogs.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Marrek {

void Register() {
  Kit::InstallLook();
  RegisterAlerts();
  RegisterGates();
  RegisterSettings();
  RegisterCovers();
  RegisterSpeechTemplates();
}

}  // namespace Vantor::Marrek
