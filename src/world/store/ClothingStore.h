// The clothing store: mannequins that each wear an outfit, which the child puts on or first buys with coins through
// a small modal showing the child's own figure in it; and the service that spends the coins and keeps the outfit's
// key in the profile.
//
//   MVTransactionManager::OnBuyClothingSuccess.Connect(*this, &Modal::Close);
//   MVTransactionManager::Instance().OnBuyClothingWithCoins(outfit);
#pragma once

#include <deque>
#include <mutex>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "world/look/LocalLook.h"
#include "world/look/PlayerConfig.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

/// The outfits that the app ships, read from "World/Outfits", with their packages and the store's mannequins.
struct ShippedOutfits {
  std::vector<std::shared_ptr<MVClothingPackageSO>> packages;
  std::shared_ptr<OutfitListSO> list;
  /// An outfit for each mannequin of the store, in order.
  std::vector<Outfit> mannequins;

  static const ShippedOutfits& Get();
};

/// Coin purchases of outfits, and a queue of work handed over from other threads. Made on first use.
class MVTransactionManager : public Component {
 public:
  static constexpr char NOT_ENOUGH_COINS[] = "Moedas insuficientes!";

  static MVTransactionManager& Instance();

  /// Spends the price and keeps the outfit's key; an outfit already owned costs nothing and succeeds.
  void OnBuyClothingWithCoins(const OutfitSO& outfit);
  /// From any thread: `action` runs on the main thread in the next frame.
  void EnqueueTask(std::function<void()> action);
  void ShowLoadingView();
  void HideLoadingView();

  static inline Signal<> OnBuyClothingSuccess;
  static inline Signal<> OnBuyClothingFailed;

 protected:
  void OnUpdate() override;

 private:
  std::mutex lock_;
  std::deque<std::function<void()>> _executionQueue;
};

/// The outfit on the child: each item's part and place, saved.
void WearOutfit(const OutfitSO& outfit, PlayerConfig& config);
/// Owned by its key, with the app as an `inapp` outfit, or through its package.
bool IsOutfitUnlocked(const OutfitSO& outfit);

/// A mannequin of the store; its button shows while the child stands before it.
class Manikin : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override;
  /// Puts the outfit on when it is owned or free; else opens its coins modal.
  void OnClick();

  Ref<CharacterBodyParts> _bodyParts;
  Color _skinColor = WHITE;
  PlayerConfig _playerConfig;
  Node _button;
  Outfit _outfit;

 protected:
  void OnStart() override;
};

/// The coins modal: the child's own figure wearing the outfit, the price and a buy button.
class MVClothingCoinsModal : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "World/ClothingCoinsModal";

  /// Opens it for the outfit, unless one is open or on its way.
  static void Show(Outfit outfit);
  static MVClothingCoinsModal* Instance() { return _instance; }

  void OnClickBuy();
  void SetOutfit(Outfit outfit);
  void SetPackagePrice();
  void SetClothes();
  void SetSkinColorFromPlayer();
  void SetClothesFromPlayer(BodyPartType part);
  void CreateTexture();
  void OnBuyClothingSuccess();
  /// The close button.
  void Close();
  const OutfitSO* GetOutfit() const { return _outfit.get(); }

  Ref<Label> _price;
  Ref<CharacterBodyParts> _characterBodyParts;
  Ref<CharacterSkinColorComponent> _characterSkinColor;
  Ref<Camera> _camera;
  Ref<RawImage> _raw;
  std::shared_ptr<Texture> _texture;
  PlayerConfig _playerConfig;
  std::shared_ptr<const SkinColorsSO> _skinColors;

 protected:
  void ReleaseDialog() override;

 private:
  static inline MVClothingCoinsModal* _instance = nullptr;
  static inline bool loading_ = false;
  Outfit _outfit;
  bool closing_ = false;
};

void RegisterClothingStore();

}  // namespace Vantor::Kelvaro::Metaverse
