// The clothing offers: a dialog listing the clothing packages, each with its banner, its title and a mark that the
// child owns it. The plaza shows it once a visit, when the child's avatar has arrived.
#pragma once

#include "framework/navigation/WorldFlags.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "world/store/ClothingStore.h"

namespace Vantor::Kelvaro::Metaverse {

struct MVOfferItem {
  std::string Title;
  bool IsNewOffer = false;
  std::string OfferBanner;
  const MVClothingPackageSO* OfferObj = nullptr;
  std::function<void(const MVClothingPackageSO*)> ButtonAction;
};

class MVOfferCell : public Component {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "World/OfferCell";

  static Ref<MVOfferCell> Setup(const MVOfferItem& offerItem, Node parent);
  /// Every package offered is owned: a press does nothing.
  void OnPressed() {}
  const MVOfferItem& Item() const { return _offerItem; }

  Ref<Image> _bannerLazyImage;
  Ref<Label> _titleText;
  Node _badgeNewGO, _nextGO, _iconCheckGO;

 private:
  MVOfferItem _offerItem;
};

class MVOfferDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "World/OfferDialog";
  /// Set by every move into the world; cleared once a dialog is built.
  static inline bool& ShouldPresentDialog = Marrek::Navigation::WorldFlags::shouldPresentOffer;
  static MVOfferDialog* Instance() { return _instance; }

  static void Show();
  void OnCloseButtonPressed();
  /// Freezes the dialog's buttons while locked.
  void LockInteraction(bool setLocked);
  void OpenClothingStore(const MVClothingPackageSO* package);
  const std::vector<MVOfferItem>& Items() const { return _offerItems; }

  Node _scrollRectContentGO;
  std::vector<std::shared_ptr<MVClothingPackageSO>> _offers;

 protected:
  void ReleaseDialog() override;

 private:
  static inline MVOfferDialog* _instance = nullptr;
  std::vector<MVOfferItem> _offerItems;
  bool raycasterOn_ = true;
};

/// Beside the plaza: the offers once the child's avatar has arrived.
class OfferOnArrival : public Component {
 protected:
  void OnUpdate() override;

 private:
  bool done_ = false;
};

void RegisterOfferDialog();

}  // namespace Vantor::Kelvaro::Metaverse
