/*
 * Passes registration on to the maker and then the reward boxes.
 */
#include "avatar/Register.h"

#include "avatar/scenes/MakerScenes.h"
#include "avatar/scenes/ShopScenes.h"

namespace Vantor::Kelvaro::Avatar {

void Register() {
  RegisterMaker();
  Boxsys::RegisterBoxes();
}

}  // namespace Vantor::Kelvaro::Avatar
