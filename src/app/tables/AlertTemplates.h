// The alerts that several features show, each with one "OK" button.
#pragma once

namespace Vantor::Kelvaro::AlertTemplates {

void DisplayConnectionError();
void DisplayServerError();
void DisplayGameDownloadError();
void DisplayStorageError();
void DisplayStorageLowDialog();

}  // namespace Vantor::Kelvaro::AlertTemplates
