// Everything of ours lives in `Vantor`, and uses the engine's names without their prefix.
#pragma once

namespace Engine {}

namespace Vantor {
using namespace Engine;
}
