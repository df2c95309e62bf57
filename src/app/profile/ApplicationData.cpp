#include "app/profile/ApplicationData.h"

#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "framework/storage/User.h"

namespace Vantor::Kelvaro {
namespace {

using Marrek::Entities::User;

std::optional<ApplicationData> loaded;
bool isFirstLoad = true;

void Write(const ApplicationData& data) { User::Instance().SetApplicationSpecificDataJson(data.ToJson()); }

void Load() {
  const std::string text = User::Instance().applicationSpecificDataJson();
  loaded = text.empty() ? ApplicationData{} : ApplicationData::FromJson(text);
  if (loaded) return;

  // The new profile is repaired here, so that the stored text stays until the child really changes something.
  const std::string aside = Store::KeepAside(ApplicationData::BACKUP_KEY, text);
  Log::Warning("The save data cannot be read; it is kept under \"{}\"", aside);
  loaded.emplace().Init();
}

}  // namespace

ApplicationData& ApplicationData::Instance() {
  if (!loaded) Load();
  if (loaded->Init()) Write(*loaded);
  // The runner's turbo lasts for one run, but is stored with every coin: it must not outlive an app ended mid-run.
  if (std::exchange(isFirstLoad, false)) loaded->profile->slimeBubbleData->SetCoinsMultiplier(1);
  return *loaded;
}

void ApplicationData::Save() { Write(Instance()); }

void ApplicationData::Erase() { loaded.reset(); }

std::optional<ApplicationData> ApplicationData::FromJson(std::string_view text) {
  return Json::Read<ApplicationData>(text);
}

std::string ApplicationData::ToJson() const { return Json::Write(*this); }

void ApplicationData::SetProfile(Profile newProfile) {
  profile = std::move(newProfile);
  Write(*this);
}

bool ApplicationData::Init() {
  bool changed = CreateIfAbsent(profile);
  while (profile->Init()) changed = true;
  return changed;
}

}  // namespace Vantor::Kelvaro
