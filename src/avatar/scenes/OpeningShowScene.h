// The stage of the opening show:
//
//   auto& gift = home.AddChild("MonthlyRewardDialog").Add<MonthlyRewardDialog>();
//   BuildOpeningShow(gift, "Seu presente do mês!");
//   gift.layoutReferences = {{LookOf(BoxColor::Red), MonthlyPrizeLayoutTheme::Red}};
//   gift.continueButton.Get<Button>()->onClick.Connect(gift, &MonthlyRewardDialog::OnRedeemButtonPressed);
#pragma once

#include "avatar/boxes/OpeningShow.h"

namespace Vantor::Kelvaro::Boxsys {

enum class BoxColor { Red, Blue, Orange };

ShowLook LookOf(BoxColor color);

/// Fills in every field of `show`, and leaves its object inactive, as a canvas at the dialogs' order. `title` stands
/// above the box until that opens.
void BuildOpeningShow(OpeningShow& show, const std::string& title);
/// Makes a button one that the show fades in at its end.
Node EndButton(Node button);
/// Where the show's end buttons stand, below the podium, and how tall they are.
inline constexpr Vec2 END_BUTTON_SPOT{0, -632};
inline constexpr float END_BUTTON_HEIGHT = 180;

void BuildRewardView(Node root);

}  // namespace Vantor::Kelvaro::Boxsys
