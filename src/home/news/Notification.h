#pragma once

#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Notifications {

/// One card of the news feed. The feed's document is an array of these.
struct Notification {
  enum class ActionType { ONBOARDING_CALL, WATCH_PLAYLIST, WATCH_MOVIE, PLAY_GAME, REDEEM, BUY, OPEN_SECTION, COINS };
  /// A mortal card leaves the feed once the child has opened it.
  enum class CardType { IMMORTAL, MORTAL };

  int id = 0;
  ActionType actionType{};
  CardType cardType{};
  /// Empty for the bell; a web address; or the name of a built-in picture.
  std::string image;
  std::string title, description, buttonText;
  /// The action's argument.
  std::string extra;
  KELVARO_RECORD(id, actionType, cardType, image, title, description, buttonText, extra)
};

using Feed = std::vector<Notification>;

/// The downloaded document; nothing if it is missing or unreadable.
std::optional<Feed> ReadDownloadedFeed();

}  // namespace Vantor::Kelvaro::Notifications
