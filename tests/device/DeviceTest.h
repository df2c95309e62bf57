#pragma once

#include "app/Register.h"
#include "app/bridges/AndroidPlugin.h"
#include "device/Register.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "framework/Register.h"
#include "framework/storage/FileHelper.h"
#include "support/EngineTest.h"

namespace Vantor::Plugin {

namespace AndroidPlugin = Kelvaro::AndroidPlugin;
namespace FileHelper = Marrek::Files::FileHelper;

/// The app's lower layers with the plug-in behind their bridges, on the real content.
class DeviceTest : public Testing::EngineTest {
 protected:
  DeviceTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Register();
  }

  /// The overlay's active object of that name, or an empty one.
  static Node Find(const std::string& name) {
    for (Node node : Stage::OverlayScene().Root().Tree()) {
      if (node.Name() == name) return node;
    }
    return {};
  }

  static bool Shows(const std::string& text) {
    return std::ranges::any_of(Stage::OverlayScene().Root().GetAllInChildren<Label>(),
                               [&](const Ref<Label>& label) { return label->PlainText() == text; });
  }

  static bool Plays(const std::string& clipKey) {
    return std::ranges::any_of(AudioSource::Live(), [&](const AudioSource* source) {
      return std::ranges::count(source->AudibleClips(), AudioClip(clipKey)) > 0;
    });
  }

  [[nodiscard]] bool Closes(double seconds = 1) {
    const bool closed = StepUntil([] { return Overlay::Name().empty(); }, seconds);
    Frames(2);  // For the messages that waited.
    return closed;
  }
};

}  // namespace Vantor::Plugin
