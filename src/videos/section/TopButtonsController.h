#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "videos/Videos.h"

namespace Vantor::Kelvaro::Videos {

/// The look of the tabs: one is active. What a tab shows is up to `VideoWorldController`.
class TopButtonsController : public Component {
 public:
  struct TopButtonController {
    std::string buttonName;
    int index = 0;
    Ref<Button> button;
    Node activeImage, normalImage;
    VideoCategories videoCategory = NONE;
  };

  static inline Ref<TopButtonsController> Instance;

  /// Null if no tab has that category; the operations below ignore a null tab.
  const TopButtonController* GetButton(int category) const;
  void ActivateButton(const TopButtonController* tab);
  /// Activates the tab with a sound, unless it is the active one.
  void OnSelectButton(const TopButtonController* tab);
  void SetButtonByVideoCategory(VideoCategories category) { SetButtonByInt(category); }
  void SetButtonByInt(int category) { OnSelectButton(GetButton(category)); }
  void SelectMovieButton() { SetButtonByInt(NONE); }

  AudioClip changeCategoryAudio;
  std::vector<TopButtonController> topButtonsController;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Videos
