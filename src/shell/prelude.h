#pragma once

#include "engine/prelude.h"

namespace shell {

// The engine is the language that this layer is written in.
using namespace engine;

}  // namespace shell
