#pragma once

#include "framework/ui/kit/Kit.h"

namespace Vantor::Marrek {

// Each registers the templates and scenes of its file.
void RegisterAlerts();
void RegisterGates();
void RegisterSettings();
void RegisterCovers();

/// A long text that scrolls in a well, which fills `parent` less the margins. Answers the text's label.
Ref<Label> ScrollingText(Node parent, std::string text, Insets margins);

}  // namespace Vantor::Marrek
