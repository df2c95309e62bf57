/*
 * Builds the shipped outfits from their asset and takes the child from a mannequin to a purchase.
 * A click on a mannequin puts on an unlocked or free outfit at once, and opens the coins modal for
 * a locked one that costs coins. The modal hands the purchase to the transaction manager, whose
 * success signal closes it again; wearing the bought outfit takes another click on the mannequin.
 * The outfits are made once and shared from then on, while the static _instance and loading_ keep
 * the modal to one at a time.
 */
#include "world/store/ClothingStore.h"

#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "framework/content/AddressableLoader.h"
#include "framework/ui/covers/LoadingSpinnerView.h"
#include "framework/ui/dialogs/Toast.h"
#include "world/hud/UISceneManager.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

using Marrek::Addressables::ObjectTemplate;
namespace Loader = Marrek::Addressables::AddressableLoader;

struct PackageRecord {
  std::string title;
  std::string banner;
  bool isNew = false;
  KELVARO_RECORD(title, banner, isNew)
};

// One outfit as the asset writes it: its clothes by item name, its unlock method as a word that
// MethodNamed reads.
struct OutfitRecord {
  std::string name;
  std::vector<std::string> items;
  // An index into the packages of the same asset; -1 leaves the outfit in none.
  int package = -1;
  std::string method;
  std::string id;
  int price = 0;
  KELVARO_RECORD(name, items, package, method, id, price)
};

struct OutfitsRecord {
  std::vector<PackageRecord> packages;
  std::vector<OutfitRecord> outfits;
  // Indices into outfits, so reordering that list changes what the mannequins wear.
  std::vector<int> mannequins;
  KELVARO_RECORD(packages, outfits, mannequins)
};

// The match is exact, case included. An unknown or empty word falls back to coins, so a slip such
// as "Free" puts a price on the outfit instead of giving it away.
PackageUnlockMethod MethodNamed(const std::string& name) {
  constexpr std::pair<const char*, PackageUnlockMethod> NAMES[] = {{"free", PackageUnlockMethod::free},
                                                                   {"inapp", PackageUnlockMethod::inapp},
                                                                   {"rewardedAd", PackageUnlockMethod::rewardedAd},
                                                                   {"coins", PackageUnlockMethod::coins},
                                                                   {"quest", PackageUnlockMethod::quest}};
  for (const auto& [each, method] : NAMES) {
    if (name == each) return method;
  }
  return PackageUnlockMethod::coins;
}

// Searches the lists in catalogue order: of two items with one name the first wins, and an unknown
// name gives null.
ClothesItem ItemNamed(const ClothesCatalogSO& catalog, const std::string& name) {
  for (const ClothesCatalogItem& entry : catalog.GetCatalogItems()) {
    if (!entry.ClothesList) continue;
    for (const ClothesItem& item : entry.ClothesList->Clothes) {
      if (item->name == name) return item;
    }
  }
  return nullptr;
}

}  // namespace

const ShippedOutfits& ShippedOutfits::Get() {
  // The lambda runs on the first call alone, and the result lives until the app ends, so
  // references and raw pointers into it stay valid.
  static const ShippedOutfits shipped = [] {
    const auto record = Json::LoadAsset<OutfitsRecord>("World/Outfits");
    const ClothesCatalogSO& catalog = *ShippedCatalogue::Get().catalog;
    ShippedOutfits made;
    made.list = std::make_shared<OutfitListSO>();
    // The packages come before the outfits, which look them up by index.
    for (const PackageRecord& each : record.packages) {
      auto package = std::make_shared<MVClothingPackageSO>();
      package->Title = each.title;
      package->OfferBanner = each.banner;
      package->IsNewOffer = each.isNew;
      made.packages.push_back(package);
    }
    for (const OutfitRecord& each : record.outfits) {
      auto outfit = std::make_shared<OutfitSO>();
      outfit->name = each.name;
      outfit->_unlockMethod = MethodNamed(each.method);
      outfit->ID = each.id;
      outfit->_coinsPrice = each.price;
      for (const std::string& name : each.items) {
        if (ClothesItem item = ItemNamed(catalog, name)) {
          outfit->Clothes.push_back(item);
        } else {
          // The outfit is kept with the items that were found.
          Log::Error("The outfit {} names the missing item {}", each.name, name);
        }
      }
      // With two packages, 0 and 1 are taken, while -1 and 2 leave the outfit without a package.
      if (each.package >= 0 && each.package < static_cast<int>(made.packages.size())) {
        // A plain pointer back: the package already shares ownership of its outfits, and a shared
        // pointer here would close a cycle. The static list keeps the package alive.
        outfit->_clothingPackage = made.packages[each.package].get();
        made.packages[each.package]->Outfits.push_back(outfit);
      }
      made.list->_outfits.push_back(outfit);
    }
    // Waits until the loop above has filled the Outfits of every package.
    for (const auto& package : made.packages) package->SetClothes();
    for (const int index : record.mannequins) {
      // An index out of range is passed over, so there can be fewer mannequins than the asset
      // lists.
      if (index >= 0 && index < static_cast<int>(made.list->_outfits.size())) {
        made.mannequins.push_back(made.list->_outfits[index]);
      }
    }
    return made;
  }();
  return shipped;
}

// ---- Purchases -----------------------------------------------------------------------------------------------------

MVTransactionManager& MVTransactionManager::Instance() {
  return Service<MVTransactionManager>("@MVTransactionManager");
}

bool IsOutfitUnlocked(const OutfitSO& outfit) {
  // An inapp outfit counts as unlocked without a look at the purchases, so it never reaches the
  // switch in Manikin::OnClick.
  return outfit.GetUnlockMethod() == PackageUnlockMethod::inapp || OutfitListSO::IsPurchased(outfit);
}

void MVTransactionManager::OnBuyClothingWithCoins(const OutfitSO& outfit) {
  // What is owned already is not paid for again.
  if (IsOutfitUnlocked(outfit)) {
    // Owning it already is reported as a success, so the modal closes just as it does after a
    // purchase.
    OnBuyClothingSuccess.Emit();
    return;
  }
  MoneySystem& money = MoneySystem::Instance();
  const auto price = static_cast<float>(outfit.GetPrice());
  // The exact price is enough: 50 coins buy an outfit of 50 and leave 0.
  if (money.GetPlayerCoins() >= price) {
    // The outfit is the child's before the coins are spent, so that the one save of the spending stores both: an app
    // ended in between can no longer keep the coins' loss without the outfit.
    CurrentProfile().availableItemKeys->push_back(outfit.GetID());
    money.SpendCoins(price);
    OnBuyClothingSuccess.Emit();
  } else {
    Marrek::BaseUI::Toast::Show(NOT_ENOUGH_COINS);
    OnBuyClothingFailed.Emit();
  }
}

void MVTransactionManager::EnqueueTask(std::function<void()> action) {
  // The lock lets other threads queue work here; it then runs in OnUpdate, in the order queued.
  const std::lock_guard guard(lock_);
  _executionQueue.push_back(std::move(action));
}

void MVTransactionManager::OnUpdate() {
  const std::lock_guard guard(lock_);
  while (!_executionQueue.empty()) {
    // Moved out and removed before it runs, so an action is not left in the queue to run a second
    // time.
    std::function<void()> action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    Guarded(*this, action);
  }
}

void MVTransactionManager::ShowLoadingView() {
  // The interface is locked before the spinner shows, and HideLoadingView undoes the two in
  // reverse. A scene without a UISceneManager gets the spinner alone.
  if (UISceneManager::Instance) UISceneManager::Instance->LockInteraction(true);
  Marrek::LoadingSpinnerView::Show();
}

void MVTransactionManager::HideLoadingView() {
  Marrek::LoadingSpinnerView::Hide();
  if (UISceneManager::Instance) UISceneManager::Instance->LockInteraction(false);
}

void WearOutfit(const OutfitSO& outfit, PlayerConfig& config) {
  const ClothesCatalogSO& catalog = CustomizationManager::Instance().Catalog();
  // Changes only the parts that the outfit has an item for: one of a shirt and shoes leaves the
  // child's hair as it was.
  for (const ClothesItem& item : outfit.Clothes) {
    const auto [part, index] = catalog.GetClothing(*item);
    config.SetClothingIndex(part, index, true);
  }
}

// ---- Mannequins ----------------------------------------------------------------------------------------------------

void Manikin::OnStart() {
  // Hidden ahead of the tests below, so that a mannequin without a body or an outfit does not show
  // its button either.
  if (_button) _button.SetActive(false);
  if (!_bodyParts || !_outfit) return;
  ClothingHelper::SetClothes(*_bodyParts, _outfit->Clothes);
  SkinColorHelper::SetBodyPartsSkinColor(*_bodyParts, _skinColor);
}

void Manikin::OnPlayerEnter(Player&) {
  if (_button) _button.SetActive(true);
}

void Manikin::OnPlayerExit(Player&) {
  if (_button) _button.SetActive(false);
}

void Manikin::OnClick() {
  if (!_outfit) return;
  if (IsOutfitUnlocked(*_outfit)) {
    WearOutfit(*_outfit, _playerConfig);
    return;
  }
  switch (_outfit->GetUnlockMethod()) {
    case PackageUnlockMethod::free:
      // Worn without being recorded as a purchase, so the next click takes this same way.
      WearOutfit(*_outfit, _playerConfig);
      break;
    case PackageUnlockMethod::coins:
      MVClothingCoinsModal::Show(_outfit);
      break;
    default:
      break;
  }
}

// ---- The coins modal -----------------------------------------------------------------------------------------------

void MVClothingCoinsModal::Show(Outfit outfit) {
  // The template loads in the background and _instance is set only at its end; loading_ covers the
  // time between, when a second tap would otherwise open a second modal.
  if (_instance || loading_) return;
  loading_ = true;
  Loader::LoadAssetReference<ObjectTemplate>(TEMPLATE,
                                             {Owner::Forever(),
                                              [outfit](const ObjectTemplate& found) {
                                                // Cleared on success and on failure alike; left set,
                                                // it would keep the modal from ever opening again.
                                                loading_ = false;
                                                if (_instance) return;
                                                const Node made = found.Instantiate();
                                                const auto modals = made.GetAllInChildren<MVClothingCoinsModal>();
                                                if (modals.empty()) {
                                                  Log::Error("Could not Instantiate MVClothingCoinsModal");
                                                  // Without the component nothing could close what was
                                                  // made, so it goes at once.
                                                  Destroy(made);
                                                  return;
                                                }
                                                _instance = modals.front().Get();
                                                _instance->SetOutfit(outfit);
                                              }},
                                             {Owner::Forever(), [] {
                                                loading_ = false;
                                                Log::Error("Could not load MVClothingCoinsModal from Addressables");
                                              }});
}

void MVClothingCoinsModal::SetOutfit(Outfit outfit) {
  _outfit = std::move(outfit);
  SetPackagePrice();
  SetClothes();
  // Comes after the clothes, so that the camera is switched on when the figure is already dressed.
  CreateTexture();
  MVTransactionManager::OnBuyClothingSuccess.Connect(*this, &MVClothingCoinsModal::OnBuyClothingSuccess);
}

void MVClothingCoinsModal::SetPackagePrice() {
  if (_price && _outfit) _price->text = std::to_string(_outfit->GetPrice());
}

void MVClothingCoinsModal::SetClothes() {
  if (!_characterBodyParts || !_outfit) return;
  // The modal's own skin colours come first, then the shipped ones; without either the skin is
  // white.
  const auto& skins = _skinColors ? _skinColors : ShippedCatalogue::Get().skins;
  const Color skin = skins ? skins->ColorOrFirst(_playerConfig.GetSkinColorIndex()) : WHITE;
  if (_characterSkinColor) _characterSkinColor->SetColor(skin);
  ClothingHelper::SetClothes(*_characterBodyParts, _outfit->Clothes);
  SetSkinColorFromPlayer();
  // After the outfit's clothes, so that the child's own hair and face win over the outfit's: the
  // preview shows the child wearing it.
  SetClothesFromPlayer(BodyPartType::HAIR);
  SetClothesFromPlayer(BodyPartType::FACE);
}

void MVClothingCoinsModal::SetSkinColorFromPlayer() {
  if (!_characterBodyParts) return;
  const auto& skins = _skinColors ? _skinColors : ShippedCatalogue::Get().skins;
  SkinColorHelper::SetBodyPartsSkinColor(*_characterBodyParts,
                                         skins ? skins->ColorOrFirst(_playerConfig.GetSkinColorIndex()) : WHITE);
}

void MVClothingCoinsModal::SetClothesFromPlayer(BodyPartType part) {
  if (!_characterBodyParts || !_characterBodyParts->Has(part)) return;
  _characterBodyParts->GetBodyPart(part).SetClothingIndex(_playerConfig.GetClothingIndex(part));
  if (part == BodyPartType::HAIR) {
    const CharacterBodyPart& hair = _characterBodyParts->GetBodyPart(part);
    const HairColorSO* colour =
        CustomizationManager::Instance().HairListSO().ColorOrFirst(_playerConfig.GetHairColorIndex());
    // Comes after the hairstyle is set, because the colour goes on the mesh that the part holds.
    if (colour && hair.Mesh) colour->UseColor(*hair.Mesh);
  }
}

void MVClothingCoinsModal::CreateTexture() {
  _texture = Texture::Blank(512, 700);
  // Without a camera the picture keeps the texture it had, instead of showing a blank one.
  if (!_texture || !_camera) return;
  _camera->Object().SetActive(true);
  _camera->target = _texture;
  if (_raw) _raw->texture = _texture;
}

void MVClothingCoinsModal::OnClickBuy() {
  // A successful purchase sets closing_ through the signal, so a second tap during the exit
  // animation asks for nothing.
  if (_outfit && !closing_) MVTransactionManager::Instance().OnBuyClothingWithCoins(*_outfit);
}

void MVClothingCoinsModal::OnBuyClothingSuccess() { Close(); }

void MVClothingCoinsModal::Close() {
  if (closing_) return;
  // Lets the exit animation start once. _instance stays set meanwhile, so Show opens no other
  // modal until ReleaseDialog.
  closing_ = true;
  AnimateDialogExitV2();
}

void MVClothingCoinsModal::ReleaseDialog() {
  BaseDialog::ReleaseDialog();
  // The signal is static and outlives the modal, so the connection made in SetOutfit ends here.
  MVTransactionManager::OnBuyClothingSuccess.Disconnect(*this);
  if (_instance == this) _instance = nullptr;
}

}  // namespace Vantor::Kelvaro::Metaverse
