#pragma once

#include "framework/ui/dialogs/BaseDialog.h"
#include "home/gifts/GiftItemObject.h"

namespace Vantor::Kelvaro::GiftDistribution {

/// A themed set of avatar gifts.
struct GiftKitAsset {
  std::string packName, title, footerAndroid, footerIOS;
  std::vector<GiftItem> gifts;
  KELVARO_RECORD(packName, title, footerAndroid, footerIOS, gifts)
};

class GiftRedeemDialog : public Marrek::BaseUI::BaseDialog {};

/// Opens a gift kit, and fills its dialog with a cell for each gift.
class GiftDistributor : public Component {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/GiftRedeemDialog";
  /// The dialog shown last.
  static inline Ref<GiftDistributor> Instance;

  static void Show(const GiftKitAsset& kit);
  static void ShowSummer() { ShowBuiltIn("Summer1"); }
  static void ShowChristmas() { ShowBuiltIn("ChristmasGift"); }
  static void ShowCamp() { ShowBuiltIn("Camp"); }
  static void ShowCandy() { ShowBuiltIn("Candy1"); }
  static void ShowSports() { ShowBuiltIn("Sports1"); }
  static void ShowSports2() { ShowBuiltIn("Sports2"); }

  /// The name of a cell's template.
  std::string giftItemObjectTemplate;
  Node Content;
  Ref<Label> title, footer;
  std::vector<Ref<GiftItemObject>> giftsObjectsList;

 private:
  static void ShowBuiltIn(const std::string& name);
};

}  // namespace Vantor::Kelvaro::GiftDistribution
