/*
 * Lets testers change coins, levels and other saved state from one screen, and shows the frame
 * rate. `OnStart` fills the fields from the current profile and opens the panel at once if the
 * password was already given; otherwise `ValidatePassword` opens it. The setters for coins and
 * levels read their field with `ParseInteger` and change nothing when the text is not a whole
 * number. Changes go to the application data or directly to `Store`, and some end by reloading the
 * scene so that it is built again from the new values.
 */
#include "home/dev/DevelopmentPanel.h"

#include <fmt/format.h>

#include "app/economy/ClubeDoQuenloManager.h"
#include "app/economy/ItemUnlocker.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/Extensions.h"
#include "framework/storage/BuildSettings.h"
#include "framework/storage/User.h"
#include "framework/ui/kit/Kit.h"
#include "home/ParseInteger.h"

namespace Vantor::Kelvaro::DevelopmentPanel {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;

constexpr char COINS[] = "standardCoin";
constexpr char CANDY_LEVEL_KEY[] = "next_level";
constexpr char PASSWORD_SUFFIX_SETTING[] = "testersPasswordSuffix";
constexpr Color HIDE_COLOR{0.6901961f, 0.3421635f, 0, 1}, SHOW_COLOR{0, 0.6627451f, 0.01960784f, 1};

// The rate of the latest frame alone, rounded down: 0.016 seconds give 62. A delta of zero gives 0
// instead of a division by zero. The number is also written back to the caller's field.
std::string FrameRateText(int& avgFrameRate) {
  const float delta = Time::UnscaledDelta();
  avgFrameRate = delta > 0 ? static_cast<int>(1 / delta) : 0;
  return fmt::format("{} FPS", avgFrameRate);
}

}  // namespace

void DevelopmentPanel::FPSDisplay::Show() { Instantiate(TEMPLATE); }

void DevelopmentPanel::FPSDisplay::OnUpdate() { frameDisplay->text = FrameRateText(avgFrameRate); }

// The day's number followed by the suffix from the build settings: day 7 with the suffix "abc"
// gives "7abc", without a leading zero. When no suffix is set there is no password at all, and
// `ValidatePassword` then refuses every input.
std::optional<std::string> DevelopmentPanel::ExpectedPassword(int day) {
  const std::string suffix = Marrek::BuildSettings::Get(PASSWORD_SUFFIX_SETTING);
  if (suffix.empty()) return std::nullopt;
  return std::to_string(day) + suffix;
}

ApplicationData& DevelopmentPanel::GetApplicationData() {
  // Fetched on first use and kept. `ClearData` resets the pointer, so the next call fetches the
  // instance again.
  if (!applicationData_) applicationData_ = &ApplicationData::Instance();
  return *applicationData_;
}

void DevelopmentPanel::OnStart() {
  Profile& profile = CurrentProfile();  // Repairs a profile without a wallet, among the rest.
  coinsInputField->SetTextSilently(Marrek::Extensions::ValueFormat(profile.wallet->GetCurrency(COINS).Funds));
  candyIslandLevelInputField->SetTextSilently(std::to_string(Store::GetInt(CANDY_LEVEL_KEY)));
  jumpAdventureLevelInputField->SetTextSilently(std::to_string(profile.jumpAdventureData->currentLevelIndex));
  LavaFloorLevelInputField->SetTextSilently(std::to_string(profile.lavaFloorData->GetParkourProgressLevel()));
  if (hasPassword) Open();
  SetNotificationsLayout();
}

void DevelopmentPanel::Open() {
  // The save data is for the testers' eyes only, and so is written out only once the password was given.
  jsonDisplay->text = "ApplicationData:\n\n" + GetApplicationData().ToJson() +
                      "\n\n\n--------------------------\n\n\nUser:\n\n" + Marrek::Entities::User::Instance().ToJson();
  devPanel.SetActive(true);
  passwordPanel.SetActive(false);
}

void DevelopmentPanel::ValidatePassword() {
  const std::optional<std::string> expected = ExpectedPassword(Clock::Now().Day());
  // The missing password is tested first, so the optional is read only when it holds a value.
  if (!expected || passwordInputField->Text() != *expected) return;
  hasPassword = true;
  Open();
}

void DevelopmentPanel::SetCoins() {
  const std::optional<int> coins = ParseInteger(coinsInputField->Text());
  if (!coins) return;
  // Changed, saved, then reloaded, in that order: the new scene fills its coin field from the
  // profile.
  GetApplicationData().profile->wallet->UpdateCurrency(COINS, static_cast<float>(*coins));
  ApplicationData::Save();
  Navigator::ReloadScene();
}

void DevelopmentPanel::UnlockCandyIslandLevel() {
  if (const std::optional<int> level = ParseInteger(candyIslandLevelInputField->Text())) {
    // This level is kept in `Store` and not in the profile, so the application data needs no
    // saving here.
    Store::SetInt(CANDY_LEVEL_KEY, *level);
  }
}

void DevelopmentPanel::UnlockJALevel() {
  const std::optional<int> level = ParseInteger(jumpAdventureLevelInputField->Text());
  if (!level) return;
  GetApplicationData().profile->jumpAdventureData->currentLevelIndex = *level;
  ApplicationData::Save();
}

void DevelopmentPanel::UnlockLFLevel() {
  const std::optional<int> level = ParseInteger(LavaFloorLevelInputField->Text());
  if (!level) return;
  LavaFloorData& lavaFloor = *GetApplicationData().profile->lavaFloorData;
  // Typing 5 sets the current level to 4. The progress level is set after it, by a call that takes
  // no number of its own.
  lavaFloor.SetParkourCurrentLevel(*level - 1);
  lavaFloor.SetParkourProgressLevel();
}

void DevelopmentPanel::OnClickShowNotifications() {
  NotificationData& feed = *GetApplicationData().profile->notificationData;
  // Flips the flag; after the reload `OnStart` calls `SetNotificationsLayout`, which gives the
  // button its new label and colour.
  feed.showTestNotifications = !feed.showTestNotifications;
  ApplicationData::Save();
  Navigator::ReloadScene();
}

void DevelopmentPanel::UnlockItem(const std::string& id) {
  if (!id.empty()) ItemUnlocker::RegisterKey(id);
}

void DevelopmentPanel::ClearData() {
  Store::DeleteAll();
  ApplicationData::Erase();
  // The kept pointer belongs to the data just erased, so it is dropped before anything asks for
  // the application data again.
  applicationData_ = nullptr;
  Marrek::Entities::User::Erase();
  // The gift service keeps its record for the whole run, and would otherwise write it back with the next gift.
  ClubeDoQuenloManager::Instance().LoadUserData();
  // Last, so that the new scene reads the state after everything was cleared.
  Navigator::ReloadScene();
}

void DevelopmentPanel::BackToApp() { Navigator::Navigate(Scenes::SPLASH); }

void DevelopmentPanel::SetNotificationsLayout() {
  const bool showing = GetApplicationData().profile->notificationData->showTestNotifications;
  // The label names what a press will do, not the present state: while test notifications are
  // shown it offers to hide them.
  notificationsText->text = showing ? "esconder" : "mostrar";
  Kit::SetColor(notificationsImage->Object(), showing ? HIDE_COLOR : SHOW_COLOR);
}

}  // namespace Vantor::Kelvaro::DevelopmentPanel

void FPSDisplay::OnStart() {
  // Only one display stays. The first one survives scene changes, so a copy that starts later
  // finds it here and destroys itself.
  if (Instance && Instance != this) return Vantor::Destroy(Object());
  Instance = this;
  Object().MakePersistent();
}

// This class stands outside the namespace, apart from the panel's own nested `FPSDisplay`; both
// take their text from the same function.
void FPSDisplay::OnUpdate() { frameDisplay->text = Vantor::Kelvaro::DevelopmentPanel::FrameRateText(avgFrameRate); }
