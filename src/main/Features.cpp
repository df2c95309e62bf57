/*
 * Calls the Register function of each module in turn, from the shared base up to the single games.
 * The calls run one after another, so a new module belongs below those it builds on, and an
 * exception from one skips the rest.
 */
#include "main/Features.h"

#include "app/Register.h"
#include "avatar/Register.h"
#include "device/Register.h"
#include "framework/Register.h"
#include "games/candy/Register.h"
#include "games/lavafloor/Register.h"
#include "games/runner/Register.h"
#include "games/slither/Register.h"
#include "games/toykingdom/Register.h"
#include "home/Register.h"
#include "videos/Register.h"
#include "world/Register.h"

namespace Vantor {

void RegisterFeatures() {
  // Lower layers first.
  Marrek::Register();
  Kelvaro::Register();
  Plugin::Register();
  Kelvaro::Videos::Register();
  Kelvaro::Avatar::Register();
  Kelvaro::Home::Register();
  Kelvaro::Runner::Register();
  Kelvaro::Slither::Register();
  Kelvaro::ToyKingdom::Register();
  Kelvaro::LavaFloor::Register();
  Kelvaro::Metaverse::Register();
  Kelvaro::Candy::Register();
}

}  // namespace Vantor
