// A disc that gathers itself out of a wavering blot.
#include "noise.glsl"

uniform float _DistortStrength;  // at 1 the blot just stays inside the sprite
uniform float _AppearAmount;

vec4 Shade() {
    vec2 at = (uv - 0.5) * 3.0;
    float pixel = length(dFdx(at));
    float waver = Noise(at * 2.2 + vec2(20.0, _Time * 0.7));
    float rim = (1.0 + (waver - 0.5) * _DistortStrength) * _AppearAmount;
    return tint * clamp((rim - length(at)) / pixel, 0.0, 1.0);
}
