#include "avatar/scenes/OpeningShowScene.h"
#include "avatar/scenes/ShopScenes.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Boxsys {

void RegisterBoxes() { Templates::Register(RewardView::TEMPLATE, BuildRewardView); }

}  // namespace Vantor::Kelvaro::Boxsys
