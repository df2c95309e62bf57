#pragma once

namespace Vantor::Marrek {

/// The pair of speech bubbles, and the single balloon. Each brings its own canvas.
void RegisterSpeechTemplates();

}  // namespace Vantor::Marrek
