/*
 * Wraps the macro `EMBERLINE_VERSION` in a function, so callers needn't see it.
 */
#include "base/version.h"

namespace base {

std::string_view ApplicationVersion() {
    return EMBERLINE_VERSION;
}

}  // namespace base
