#pragma once

namespace Vantor::Kelvaro {

/// Registers the splash, the transition screen and the core's templates, and creates the objects that must exist before
/// the first scene. Call once, after the framework's.
void Register();

}  // namespace Vantor::Kelvaro
