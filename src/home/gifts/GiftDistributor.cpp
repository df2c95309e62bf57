/*
 * Turns a gift kit into an open dialog, with one filled cell for each gift in the kit's order.
 */
#include "home/gifts/GiftDistributor.h"

#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::GiftDistribution {

constexpr char KIT_FOLDER[] = "Avatar/V2/";

void GiftDistributor::ShowBuiltIn(const std::string& name) { Show(Json::LoadAsset<GiftKitAsset>(KIT_FOLDER + name)); }

void GiftDistributor::Show(const GiftKitAsset& kit) {
  // The new dialog must be in Instance first: the cell template, the parent and the list are all
  // read from it.
  Instance = Instantiate(TEMPLATE).Get<GiftDistributor>();
  for (const GiftItem& gift : kit.gifts) {
    const Node cell = Instantiate(Instance->giftItemObjectTemplate, Instance->Content).SetName(gift.id);
    Instance->giftsObjectsList.emplace_back(cell.Get<GiftItemObject>())->Init(gift);
  }
  Instance->title->text = kit.title;
}

}  // namespace Vantor::Kelvaro::GiftDistribution
