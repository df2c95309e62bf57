#include "device/DeviceScreen.h"

#include "engine/input/Input.h"
#include "engine/runtime/Overlay.h"
#include "engine/ui/Control.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Plugin {

void DeviceScreen::OnWake() {
  Control::onAnyClick.Connect(this, [this] { Play(Kit::Sounds::TAP); });
  if (!openingSound.empty()) Play(openingSound);
}

void DeviceScreen::OnLateUpdate() {
  if (Input::WasPressed(Key::Back)) Close();
}

void DeviceScreen::Close() {
  if (std::exchange(closing_, true)) return;
  OnClosing();
  // This screen's speaker goes with it, so the app has the last word.
  Overlay::Close([] { Kit::Play(Kit::Sounds::CLOSE); });
}

void DeviceScreen::Play(const std::string& clipKey) { speaker->PlayOneShot(AudioClip(clipKey)); }

}  // namespace Vantor::Plugin
