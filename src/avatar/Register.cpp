#include "avatar/Register.h"

#include "avatar/scenes/MakerScenes.h"

namespace Vantor::Kelvaro::Avatar {

void Register() {
  RegisterMaker();
  // The shop and the reward boxes build on the maker's catalogue.
}

}  // namespace Vantor::Kelvaro::Avatar
