// One blade of a wheel, with its tip at uv.x = 0. It appears by growing out of the hub.
#include "ink.glsl"

uniform vec2 _Size;
uniform vec4 _RedColor;
uniform vec4 _BlackColor;
uniform float _IsBlack;
uniform float _AppearAmount;

vec4 Shade() {
    vec2 at = (uv - 0.5) * _Size;
    float pixel = length(dFdx(at));
    vec2 size = vec2(_Size.x * _AppearAmount, _Size.y);
    vec2 fromMiddle = at - vec2((_Size.x - size.x) / 2.0, 0.0);

    float depth = DepthInBox(fromMiddle, size, 0.16) - 0.045 * Roughness(at + 7.0 * _IsBlack);
    vec4 ink = Inked(mix(_RedColor, _BlackColor, _IsBlack).rgb, depth, pixel);
    return mix(DottedBox(fromMiddle, size, pixel), ink, mix(_Solid.x, _Solid.y, _IsBlack)) * tint;
}
