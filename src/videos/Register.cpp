#include "videos/Register.h"

#include "videos/scenes/Parts.h"

namespace Vantor::Kelvaro::Videos {

void Register() {
  RegisterSearch();
  RegisterFavorites();
  RegisterMovies();
}

}  // namespace Vantor::Kelvaro::Videos
