// Whether a label's package is on the device, and its download with progress:
//
//   StartRoutine(AddressablesDownloadManager::DownloadAssetsAsync(label, {}, {this, &Island::Open},
//                                                                {this, &Island::ShowError}, {view,
//                                                                &View::OnProgress}));
#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Addressables::AddressablesDownloadManager {

/// Asks the server once and from then on answers at once, until a download changes the answer. While that first query
/// runs, others hear false. A query that fails answers false and is not remembered.
void IsLabelDownloadedAsync(const std::string& label, Callback<bool> onComplete);
/// Whether an answer is remembered for the label. If not, "not downloaded" is from now on.
bool CheckLabelIsCached(const std::string& label);
/// The bytes left to fetch; nothing if the server does not tell.
void GetDownloadSize(const std::string& label, Callback<std::optional<int64_t>> onComplete);

/// Reports progress from 0 to 1, then success or failure, and last `onComplete`.
Routine DownloadAssetsAsync(std::string label, Action onComplete, Action onSucceeded, Action onFail,
                            Callback<float> onLoading);

}  // namespace Vantor::Marrek::Addressables::AddressablesDownloadManager
