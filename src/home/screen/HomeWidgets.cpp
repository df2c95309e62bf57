/*
 * Fills the portrait and its ring from the active profile, and handles the call and gift buttons
 * and the return from the iOS player. The sounds are started and stopped by the keys they share
 * with the rest of the home screen.
 */
#include "home/screen/HomeWidgets.h"

#include "app/catalogue/Gems.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "avatar/data/AvatarProvider.h"
#include "avatar/data/Portrait.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/FileHelper.h"
#include "home/gifts/GiftDistributor.h"
#include "home/screen/HomeSounds.h"
#include "videos/favorites/FavoritesGrid.h"
#include "videos/grid/VideoGridController.h"

namespace Vantor::Kelvaro::Home {

using Avatar::AvatarProvider;
using Marrek::Sound::SoundManager;

void AvatarRingColor::OnStart() {
  imageRingStone->color =
      colors.GetColorByName(GemInstatiator::Instance().GetOrDefault(CurrentProfile().currentGem).color);

  const std::string file = AvatarProvider::SnapshotFile(AvatarProvider::Instance().GetActiveAvatar());
  // Read anew, since the avatar maker replaces the file under the same name.
  const auto picture = Marrek::Files::FileHelper::GetTextureFromDownloads(file, true);
  // The picture and the placeholder are switched as opposites, so exactly one shows, also when the
  // file is missing.
  avatarImage->Object().SetActive(picture != nullptr);
  avatarImagePlaceholderGO.SetActive(!picture);
  // The face and the hair, as the portrait's window is round.
  if (picture) avatarImage->sprite = Avatar::PortraitOf(Sprite::FromTexture(picture));
}

void CallButtonController::OnCallClick() {
  // Both loops are stopped by key before the call's scene is opened.
  SoundManager::Instance().StopSound(HOME_MUSIC_KEY);
  SoundManager::Instance().StopSound(WAVES_KEY);
  Marrek::Navigation::Navigator::NavigateWithTransition(Scenes::ONBOARDING_CALL);
}

void CallButtonController::OnGiftClick() { GiftDistribution::GiftDistributor::ShowCamp(); }

void IOSWatcher::OnVideoPlayerClosed(const std::string&) {
  SoundManager::Instance().ResumeAllBackgroundMusic();
  SoundManager::Instance().PlayMusic(HOME_MUSIC_KEY, backgroundMusic);
  // These flags belong to the classes and not to a grid, so they can be set without one at hand.
  Videos::VideoGridController::shouldReloadContent = Videos::FavoritesGrid::shouldReloadContent = true;
}

}  // namespace Vantor::Kelvaro::Home
