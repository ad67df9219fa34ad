// A round basin with a paper rim, in which red laps against black. Hidden, it is a dotted ring.
#include "ink.glsl"

uniform vec4 _RedColor;
uniform vec4 _BlackColor;
uniform float _Phase;  // the red share, from the left
uniform float _DisappearAmount;

vec4 Shade() {
    vec2 at = uv * 2.0 - 1.0;
    float pixel = length(dFdx(at));
    float depth = 0.97 - length(at);

    float shore = (_Phase * 2.0 - 1.0) * 0.95 + 0.05 * sin(at.y * 5.0 + _Time * 1.6);
    vec3 colour = mix(_RedColor, _BlackColor, clamp((at.x - shore) / pixel + 0.5, 0.0, 1.0)).rgb;
    colour = mix(colour, Paper, clamp((0.05 - depth) / pixel + 0.5, 0.0, 1.0));
    vec4 basin = vec4(colour, 1.0) * clamp(depth / pixel + 0.5, 0.0, 1.0);
    return mix(basin, Dotted(depth, atan(at.y, at.x) * 0.955, pixel), _DisappearAmount) * tint;
}
