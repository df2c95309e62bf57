// The alerts that several features show, each with one "OK" button.
#pragma once

namespace Vantor::Kelvaro::AlertTemplates {

void DisplayConnectionError();
/// Not while it is open already: it reports attempts that repeat by themselves.
void DisplayServerError();
void DisplayGameDownloadError();
void DisplayStorageError();
void DisplayStorageLowDialog();

}  // namespace Vantor::Kelvaro::AlertTemplates
