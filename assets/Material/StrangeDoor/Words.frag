// A line that TextControl reveals.
#include "words.glsl"

vec4 Shade() {
    return Words();
}
