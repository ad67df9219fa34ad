#pragma once

#include "engine/prelude.h"

namespace world {

// The engine is the language that this layer is written in.
using namespace engine;

}  // namespace world
