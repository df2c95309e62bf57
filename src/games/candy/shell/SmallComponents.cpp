/*
 * Switches an image between two sprites and hands a frame rate to the engine.
 */
#include "games/candy/shell/SmallComponents.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"

namespace Tessaro::Core {

using namespace Engine;

void SpriteSwapper::OnWake() {
  if (!image) image = Object().Get<Image>();
}

// The sprite on show is the only state; any other sprite counts as off, so a swap then shows the
// enabled one.
bool SpriteSwapper::ShowsEnabled() const { return image && image->sprite.key == enabledSprite; }

void SpriteSwapper::SwapSprite() { SetEnabled(!ShowsEnabled()); }

void SpriteSwapper::SetEnabled(bool enabled) {
  if (!image) image = Object().Get<Image>();
  if (image) image->sprite = Assets::LoadSprite(enabled ? enabledSprite : disabledSprite);
}

void SetFps::OnStart() { Time::SetFrameRate(fps); }

}  // namespace Tessaro::Core
