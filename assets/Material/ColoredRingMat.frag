// A ring of one red and one black arc, drawn along a line whose gradient holds the colours.
#include "ink.glsl"

uniform vec2 _Size;    // the way round, and the thickness
uniform vec2 _RedArc;  // its start and its length, in turns

vec4 Shade() {
    vec2 at = vec2(fract(uv.x - _RedArc.x), uv.y - 0.5) * _Size;
    float pixel = length(vec2(dFdx(at.y), dFdy(at.y)));
    float red = _RedArc.y * _Size.x;
    bool isRed = at.x < red;
    vec2 ends = isRed ? vec2(0.0, red) : vec2(red, _Size.x);

    float depth = _Size.y / 2.0 - abs(at.y) - 0.045 * Roughness(at);
    vec4 ink = Inked(tint.rgb / max(tint.a, 0.001), depth, pixel);
    vec2 middle = vec2((ends.x + ends.y) / 2.0, 0.0);
    vec4 dots = DottedBox(at - middle, vec2(ends.y - ends.x, _Size.y), pixel);
    return mix(dots, ink, isRed ? _Solid.x : _Solid.y) * tint.a;
}
