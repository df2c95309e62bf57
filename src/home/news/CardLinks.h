// Where the button of a news card leads.
#pragma once

#include "home/news/Notification.h"

namespace Vantor::Kelvaro::Notifications {

enum class AfterLink { KeepFeed, CloseFeed };

/// Runs the card's action. One whose argument makes no sense, or whose target is not there, does nothing.
AfterLink FollowLink(const Notification& card);

}  // namespace Vantor::Kelvaro::Notifications
