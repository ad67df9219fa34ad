// A bar that slides through its knob. The line brings the colours; the marks are a ruler's.
#include "ink.glsl"

uniform vec2 _Size;
uniform float _DividePoint;
uniform float _NoiseLayer;  // how rough the edge is, as a fraction of the length
uniform float _DisappearAmount;

vec4 Shade() {
    vec2 at = (uv - 0.5) * _Size;
    float pixel = length(dFdx(at));
    float solid = uv.x < _DividePoint ? _Solid.x : _Solid.y;

    float toMark = abs(fract(at.x + 0.5) - 0.5);
    float mark = clamp((0.02 - toMark) / pixel + 0.5, 0.0, 1.0) * step(abs(at.y), 0.1);
    vec3 colour = mix(tint.rgb / max(tint.a, 0.001), Paper, 0.55 * mark);
    float depth = DepthInBox(at, _Size, 0.08) - _NoiseLayer * _Size.x * Roughness(at);

    float shown = smoothstep(0.0, 0.1, 0.5 * Noise(at * 4.0) + 0.5 - abs(uv.x - _DividePoint) / 2.0 +
                                           0.1 - _DisappearAmount * 1.1);
    return mix(DottedBox(at, _Size, pixel), Inked(colour, depth, pixel), solid) * shown * tint.a;
}
