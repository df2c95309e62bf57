#pragma once

#include "framework/ui/layout/SafeArea.h"

namespace Vantor::Kelvaro::Videos {

/// Lets a list scroll under a notch, yet come to rest clear of it.
inline void AddSafeMargins(Insets& padding, const Ref<Marrek::BaseUI::SafeArea>& safeArea) {
  if (!safeArea || !safeArea->safeMargins) return;
  padding.left += safeArea->safeMargins->leftMargin;
  padding.right += safeArea->safeMargins->rightMargin;
}

}  // namespace Vantor::Kelvaro::Videos
