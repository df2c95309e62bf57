// The builders of the reward boxes and the shops, and of the two home-screen buttons that lead there.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "framework/Vantor.h"
#include "framework/ui/layout/LazyImage.h"

namespace Vantor::Kelvaro::Boxsys {

/// The shop's too.
void RegisterBoxes();

/// The service that delivers the boxes, with its catalogue. The first one placed lives on; the others go.
void AddBoxManager(Node root);
/// Makes a button lead to the boxes, and gives it the badge that counts them.
void BuildBoxsysButton(Widget<Button> button);

}  // namespace Vantor::Kelvaro::Boxsys

namespace Vantor::Kelvaro::Shop {

void RegisterShop();
/// Makes a button open the shop.
void BuildShopButton(Widget<Button> button);
/// A picture that fills its parent once it has been fetched.
Marrek::Components::LazyImage& AddLazyPicture(Node parent, ImageFit fit = ImageFit::Stretch);

}  // namespace Vantor::Kelvaro::Shop

namespace Vantor::Marrek::Shop {

/// The framework's simpler shop, which no screen of the app opens.
void RegisterOlderShop();

}  // namespace Vantor::Marrek::Shop
