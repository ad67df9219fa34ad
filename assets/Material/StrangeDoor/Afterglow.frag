// A wall that keeps the light that has fallen on it.
#include "swept.glsl"

vec4 Shade() {
    return tint * Swept();
}
