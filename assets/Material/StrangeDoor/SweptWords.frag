// One of two lines in the same place: the gaze wipes one away, and brings out the other.
#include "swept.glsl"
#include "words.glsl"

uniform bool _IsCover;

vec4 Shade() {
    float swept = Swept();
    return Words() * (_IsCover ? smoothstep(0.5, 0.1, swept) : smoothstep(0.5, 0.9, swept));
}
