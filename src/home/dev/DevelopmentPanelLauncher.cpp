/*
 * Compares the whole run of taps with a build setting after each tap, and goes to the panel's
 * scene on an exact match.
 */
#include "home/dev/DevelopmentPanelLauncher.h"

#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"
#include "framework/storage/BuildSettings.h"

namespace Vantor::Kelvaro {

void DevelopmentPanelLauncher::CheckSequence(const std::string& sequence) {
  if (sequence == Marrek::BuildSettings::Get("testersTapCode")) ShowPanel();
}

void DevelopmentPanelLauncher::ShowPanel() { Marrek::Navigation::Navigator::Navigate(Scenes::DEV_PANEL); }

}  // namespace Vantor::Kelvaro
