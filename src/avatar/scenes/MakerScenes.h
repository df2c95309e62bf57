// The builders of the avatar maker and the gem choice.
#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

void RegisterMaker();

void BuildOnboardingGemSelection(Node scene);
void BuildAvatarScene(Node scene);
/// The sections, cells and swatches of the item picker.
void RegisterPickerTemplates();
void BuildItemUnlockedDialog(Node root);
/// The modal screen.
void BuildGemSelection(Node root);

}  // namespace Vantor::Kelvaro::Avatar
