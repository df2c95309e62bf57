// The names of the lower layers that all of the videos section speaks in.
#pragma once

#include "framework/content/Content.h"
#include "framework/content/DownloadQueue.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Kelvaro::Videos {

namespace DeviceInfo = Marrek::Devices::DeviceInfo;
namespace FileHelper = Marrek::Files::FileHelper;
using Marrek::Downloaders::MarrekFileDownloader;
using Marrek::Downloaders::MarrekPriorityDownloader;
using Marrek::Entities::Content;
using Marrek::Entities::Playlist;
using Marrek::Entities::Video;

/// A plain enumeration, since tabs and the news feed's links name a category by its number.
enum VideoCategories : int {
  /// The movies tab; never a catalogue.
  NONE = -1,
  APP_OS_VELTRANOS,
  APP_DORVESSA,
  APP_QUENLO_ZIA,
  APP_RECENTS,
  APP_CLIPE_MUSICAL,
  APP_CLUBE_DO_QUENLO,
};

inline constexpr int CATEGORY_COUNT = APP_CLUBE_DO_QUENLO + 1;

constexpr bool IsCatalogue(int category) { return category >= 0 && category < CATEGORY_COUNT; }

}  // namespace Vantor::Kelvaro::Videos
