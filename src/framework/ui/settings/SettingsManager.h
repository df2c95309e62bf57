#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Settings {

/// Runs the settings dialog: the sound switches and volumes, which are saved as they change, the terms and permissions
/// pages, and the outside links behind the parental gate.
class SettingsManager : public Component {
 public:
  /// A slider from 0 to 100, and its figure.
  struct Volume {
    /// Updates the label, and answers the volume from 0 to 1.
    float Read() const;
    void Show(float volume) const;

    Ref<Slider> slider;
    Ref<Label> percentageText;
  };

  void OnSoundEffectsSwitch(bool on);
  void OnMusicSwitch(bool on);
  void OnSoundEffectsSliderChange();
  void OnMusicSliderChange();
  void OnNarrationSliderChange();

  void OnPermissionsClick() { TurnPage({permissionsCard}, true); }
  void OnPermissionsBack() { TurnPage({permissionsCard}, false); }
  void ShowTOU() { TurnPage({termsTopbar, termsCard}, true); }
  void ExitTOU() { TurnPage({termsTopbar, termsCard}, false); }
  void OnSupportClick();
  void OnPrivacyClick();
  void SetCardsActive(bool active);

  Ref<Toggle> soundToggle, musicToggle;
  std::vector<Node> firstPageCards;
  Node permissionsCard, termsCard, termsTopbar;
  Volume soundEffects, music, narration;
  Ref<Label> appVersionText;
  AudioClip clickAudio, backAudio, toggleAudio, backgroundMusic;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnAppQuit() override { quitting_ = true; }

 private:
  void TurnPage(const std::vector<Node>& page, bool open);

  bool quitting_ = false;
};

}  // namespace Vantor::Marrek::Settings
