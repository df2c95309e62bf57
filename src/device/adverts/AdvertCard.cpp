/*
 * Counts unscaled time up to SECONDS and shows the rest rounded up: 1.2 seconds in, it reads 4.
 */
#include "device/adverts/AdvertCard.h"

#include "engine/core/Time.h"

namespace Vantor::Plugin {

void AdvertCard::OnUpdate() {
  watched_ += Time::UnscaledDelta();
  progress->SetValue(watched_ / SECONDS);
  if (watched_ >= SECONDS) return Close();
  countdown->text = std::to_string(static_cast<int>(std::ceil(SECONDS - watched_)));
}

}  // namespace Vantor::Plugin
