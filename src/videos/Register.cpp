#include "videos/Register.h"

namespace Vantor::Kelvaro::Videos {

void Register() {}

}  // namespace Vantor::Kelvaro::Videos
