#include "framework/content/AddressableLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Packages.h"
#include "framework/ui/covers/LoadingSpinnerView.h"

namespace Vantor::Marrek::Addressables::AddressableLoader {
namespace {

/// The loads that wait for a package to arrive; the spinner shows while there are any.
int waitsForPackages = 0;

/// Calls `use` once the asset is there and of the right type; `onFailure` if not, or if `use` answers false.
void Fetch(const std::string& key, Assets::Type type, std::function<bool()> use, Action onFailure) {
  const auto onFetched = [=](bool fetched) {
    const std::optional<Assets::Location> location = fetched ? Assets::Locate(key) : std::nullopt;
    if (!location || location->type != type || !use()) onFailure();
  };
  Assets::Fetch(key, {Owner::Forever(), onFetched});
}

template <class T, class Load>
void Deliver(const std::string& key, Assets::Type type, Load load, Callback<T> onSuccess, Action onFailure) {
  const auto use = [=] {
    onSuccess(load(key));
    return true;
  };
  Fetch(key, type, use, std::move(onFailure));
}

}  // namespace

void LoadText(const std::string& key, std::function<bool(const std::string&)> use, Action onFailure) {
  const auto useText = [=] { return use(Assets::LoadText(key)); };
  Fetch(key, Assets::Type::Text, useText, std::move(onFailure));
}

template <>
void LoadAssetReference(const std::string& key, Callback<Sprite> onSuccess, Action onFailure) {
  Deliver(key, Assets::Type::Sprite, &Assets::LoadSprite, std::move(onSuccess), std::move(onFailure));
}

template <>
void LoadAssetReference(const std::string& key, Callback<AudioClip> onSuccess, Action onFailure) {
  const auto load = [](const std::string& clipKey) { return AudioClip(clipKey); };
  Deliver(key, Assets::Type::Sound, load, std::move(onSuccess), std::move(onFailure));
}

template <>
void LoadAssetReference(const std::string& key, Callback<ObjectTemplate> onSuccess, Action onFailure) {
  const auto answer = [=](bool ready) { ready ? onSuccess({key}) : onFailure(); };
  if (const std::string package = Templates::PackageOf(key); !package.empty()) {
    if (Packages::IsInstalled(package)) return Packages::Require(package, {Owner::Forever(), answer});
    // Fetching a package is a wait that the child sees. Waits whose spinner went with the engine are forgotten.
    if (!LoadingSpinnerView::Instance) waitsForPackages = 0;
    if (waitsForPackages++ == 0) LoadingSpinnerView::Show();
    const auto arrived = [answer](bool ready) {
      if (--waitsForPackages == 0) LoadingSpinnerView::Hide();
      answer(ready);
    };
    Packages::Require(package, {Owner::Forever(), arrived});
  } else {
    Post({Owner::Forever(), [=] { answer(Templates::IsRegistered(key)); }});
  }
}

}  // namespace Vantor::Marrek::Addressables::AddressableLoader
