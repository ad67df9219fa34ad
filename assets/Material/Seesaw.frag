// A paper plank with round ends, which gathers grain by grain.
#include "ink.glsl"

uniform float _Amount;
uniform vec4 _NoiseTex_ST;  // the plank's size in grains
uniform float _Grains;

vec4 Shade() {
    vec2 size = _NoiseTex_ST.xy / _Grains;
    vec2 at = (uv - 0.5) * size;
    float depth = DepthInBox(at, size, size.y / 2.0) - 0.005 - 0.04 * Roughness(at);
    float gathered = smoothstep(0.0, 0.1, _Amount * 1.1 - Noise(uv * _NoiseTex_ST.xy));
    return Inked(Paper, depth, length(dFdx(at))) * gathered * tint;
}
