/*
 * Shows which tab is active and passes clicks on to that display. Clicks and outside selections go
 * through `OnSelectButton`, which adds the sound, while `OnStart` calls `ActivateButton` directly
 * and so opens silently on the grid's current category.
 */
#include "videos/section/TopButtonsController.h"

#include "framework/sound/SoundManager.h"
#include "videos/grid/VideoGridController.h"

namespace Vantor::Kelvaro::Videos {

const TopButtonsController::TopButtonController* TopButtonsController::GetButton(int category) const {
  const auto found = std::ranges::find(topButtonsController, category, &TopButtonController::videoCategory);
  return found == topButtonsController.end() ? nullptr : &*found;
}

void TopButtonsController::ActivateButton(const TopButtonController* tab) {
  if (!tab) return;
  for (const TopButtonController& each : topButtonsController) {
    each.activeImage.SetActive(&each == tab);
    each.normalImage.SetActive(&each != tab);
  }
}

void TopButtonsController::OnSelectButton(const TopButtonController* tab) {
  // The active image itself records which tab is chosen; there is no separate field.
  if (!tab || tab->activeImage.IsActiveSelf()) return;
  Marrek::Sound::SoundManager::Instance().PlaySound("changeCategoryAudio", changeCategoryAudio);
  ActivateButton(tab);
}

void TopButtonsController::OnStart() {
  Instance = this;
  for (const TopButtonController& tab : topButtonsController) {
    // The handler keeps the tab's address, so `topButtonsController` must not grow or shrink after
    // this.
    tab.button->onClick.Connect(this, [this, &tab] { OnSelectButton(&tab); });
  }
  ActivateButton(GetButton(VideoGridController::currentTag));
}

}  // namespace Vantor::Kelvaro::Videos
