/*
 * Carries out the action of a news card and tells the feed whether to close. FollowLink picks a
 * handler by action type and passes it the card's extra text, either raw or as a number. Names are
 * looked up in fixed tables, and a handler checks its argument before it changes anything. The
 * result says only what the feed should do, not whether the action succeeded.
 */
#include "home/news/CardLinks.h"

#include "app/economy/MoneySystem.h"
#include "app/tables/AlertTemplates.h"
#include "app/tables/Scenes.h"
#include "avatar/shop/ShopDialogManager.h"
#include "engine/core/Stage.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/DeviceInfo.h"
#include "home/ParseInteger.h"
#include "home/gifts/GiftDistributor.h"
#include "home/hub/SnapController.h"
#include "home/screen/CoinDisplay.h"
#include "home/screen/QuickMenuController.h"
#include "videos/grid/VideoGridController.h"
#include "videos/section/TopButtonsController.h"
#include "videos/section/VideoWorldController.h"

namespace Vantor::Kelvaro::Notifications {
namespace {

using enum AfterLink;
using GiftDistribution::GiftDistributor;
using Home::QuickMenuController;
using HubWorld::Island;
using namespace Marrek::Navigation;
using namespace Videos;

// Stands in place of a playlist id and selects whichever playlist the grid lists first.
constexpr int FIRST_PLAYLIST = -1;

struct GameLink {
  std::string_view name;
  const char* scene;
  const char* backScene;
  /// Where the child finds the hub on coming home.
  Island island;
};

// The last three games go back to the toy kingdom rather than to the home scene, yet share its
// island, so a later return to the hub lands on ToyCity.
constexpr GameLink GAMES[] = {
    {"bubble_slime", Scenes::BUBBLE_SLIME_KINGDOM, Scenes::HOME, Island::BubbleSlime},
    {"pyramid", Scenes::PIRAMID_KINGDOM, Scenes::HOME, Island::Pyramid},
    {"happiness", Scenes::AVATAR, Scenes::HOME, Island::Happiness},
    {"candy", Scenes::CANDY_KINGDOM, Scenes::HOME, Island::Candy},
    {"toy", Scenes::TOY_KINGDOM, Scenes::HOME, Island::ToyCity},
    {"memory", Scenes::MEMORY_GAME, Scenes::TOY_KINGDOM, Island::ToyCity},
    {"painting", Scenes::PAINT_GAME, Scenes::TOY_KINGDOM, Island::ToyCity},
    {"puzzle", Scenes::PUZZLE_GAME, Scenes::TOY_KINGDOM, Island::ToyCity},
};

struct GiftLink {
  std::string_view name;
  void (*show)();
};

constexpr GiftLink GIFTS[] = {
    {"christmas", GiftDistributor::ShowChristmas}, {"summer", GiftDistributor::ShowSummer},
    {"camp", GiftDistributor::ShowCamp},           {"candy", GiftDistributor::ShowCandy},
    {"sports", GiftDistributor::ShowSports},       {"sports2", GiftDistributor::ShowSports2},
};

AfterLink ReplayCall() {
  Navigator::SetBackScene(Scenes::HOME);
  Navigator::NavigateWithTransition(Scenes::ONBOARDING_CALL);
  return KeepFeed;
}

// The grid's content may be null, which counts as not having the playlist.
bool HasPlaylist(const VideoGridController& grid, int id) {
  if (id == FIRST_PLAYLIST) return static_cast<bool>(grid.GetFirstPlaylist());
  return grid.content && std::ranges::count(grid.content->playlists, id, &Playlist::id) > 0;
}

AfterLink WatchPlaylist(int id) {
  const bool online = Marrek::Devices::DeviceInfo::isOnline();
  const Ref<VideoGridController> grid = VideoGridController::Active();
  // Checked before the section changes, so an unknown playlist leaves the child in the feed.
  // Offline the check is skipped: the videos open with a connection error over them, and grid,
  // which may be null then, is not touched.
  if (online && !(grid && HasPlaylist(*grid, id))) return KeepFeed;
  QuickMenuController::Instance->OnVideosClicked();
  if (!online) {
    AlertTemplates::DisplayConnectionError();
  } else if (id == FIRST_PLAYLIST) {
    grid->GetFirstPlaylist()->OnClick();
  } else {
    grid->LaunchPlayerFromPlaylist(id);
  }
  return CloseFeed;
}

AfterLink WatchMovie() {
  QuickMenuController::Instance->OnVideosClicked();
  TopButtonsController::Instance->SelectMovieButton();
  VideoWorldController::Instance->OnClickMoviesSection();
  return CloseFeed;
}

AfterLink OpenSection(int category) {
  // An unknown category is turned down before the first click is simulated, so the screen behind
  // the feed does not change.
  if (!IsCatalogue(category)) return KeepFeed;
  QuickMenuController::Instance->OnVideosClicked();
  VideoWorldController::Instance->OnClickVideosSection(category);
  TopButtonsController::Instance->SetButtonByInt(category);
  return CloseFeed;
}

AfterLink PlayGame(std::string_view name) {
  const GameLink* game = std::ranges::find(GAMES, name, &GameLink::name);
  // A listed game still needs its scene registered with the Stage; otherwise the card does
  // nothing.
  if (game == std::end(GAMES) || !Stage::IsRegistered(game->scene)) return KeepFeed;
  // Holds the island by value, as the action can outlive this call.
  Action setHomeReturn{Owner::Forever(), [island = game->island] {
                         QuickMenuController::selectedButton = Home::Section::GAMES;
                         HubWorld::SnapController::CurrentIsland = island;
                       }};
  // For the four ToyCity entries the hub state is set right now, and the exchange leaves an empty
  // action for the navigator. For the others, such as candy, the action is handed over unrun.
  if (game->island == Island::ToyCity) std::exchange(setHomeReturn, {})();
  Navigator::SetBackScene(game->backScene);
  Navigator::NavigateWithTransition(game->scene, Navigator::LOADING_SCENE, setHomeReturn);
  // The same value as for an unknown name, so a caller cannot read it as a failure.
  return KeepFeed;
}

AfterLink Redeem(std::string_view name) {
  const GiftLink* gift = std::ranges::find(GIFTS, name, &GiftLink::name);
  // A name outside the table, the empty one included, shows no gift.
  if (gift == std::end(GIFTS)) return KeepFeed;
  gift->show();
  return CloseFeed;
}

AfterLink Buy() {
  Shop::ShopHelper::OpenShopDialog(Shop::ShopMenuItem::Avatar);
  return CloseFeed;
}

AfterLink GiveCoins(int amount) {
  // Zero and negative amounts are refused, so a card with "-5" can never take coins away.
  if (amount <= 0) return KeepFeed;
  MoneySystem::Instance().AddCoins(amount);
  // The balance has already grown here; without a coin display only the animation is left out.
  if (Home::CoinDisplay::Instance) Home::CoinDisplay::Instance->AnimateAddCoins();
  return CloseFeed;
}

}  // namespace

AfterLink FollowLink(const Notification& card) {
  // Parsed for every card, but only the playlist, section and coin actions need it, and they keep
  // the feed open without it. Games and gifts use the raw text, so a missing number does not
  // matter to them.
  const std::optional<int> number = ParseInteger(card.extra);
  switch (card.actionType) {
    using enum Notification::ActionType;
    case ONBOARDING_CALL:
      return ReplayCall();
    case WATCH_PLAYLIST:
      return number ? WatchPlaylist(*number) : KeepFeed;
    case WATCH_MOVIE:
      return WatchMovie();
    case PLAY_GAME:
      return PlayGame(card.extra);
    case REDEEM:
      return Redeem(card.extra);
    case BUY:
      return Buy();
    case OPEN_SECTION:
      return number ? OpenSection(*number) : KeepFeed;
    case COINS:
      return number ? GiveCoins(*number) : KeepFeed;
  }
  return KeepFeed;  // An action of a newer server.
}

}  // namespace Vantor::Kelvaro::Notifications
