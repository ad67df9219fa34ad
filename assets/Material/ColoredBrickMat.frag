// A bar of red and black segments, drawn along a line.
#include "ink.glsl"

uniform vec2 _Size;
uniform int _IsFlip;  // 1: the first segment is black
uniform int _DividePointNum;
uniform float _DividePoints[8];
uniform float _Crossing;  // where the boundary crosses, as a fraction of the length
uniform vec4 _RedColor;
uniform vec4 _BlackColor;
uniform float _RandomOffset;
uniform float _NoiseLayer;  // how rough the edge is, as a fraction of the length
uniform float _DisappearAmount;
uniform vec4 _DisappearNoiseTexture_ST;
uniform float _HighLight;
uniform float _ChangeAmount;  // 0 a brick, 1 a pill

// The ends of the segment that this pixel lies in.
vec2 FindSegment(out bool isBlack) {
    vec2 ends = vec2(0.0, 1.0);
    isBlack = _IsFlip == 1;
    for (int i = 0; i < _DividePointNum; ++i) {
        if (uv.x < _DividePoints[i]) {
            ends.y = _DividePoints[i];
            break;
        }
        ends.x = _DividePoints[i];
        isBlack = !isBlack;
    }
    return ends;
}

float Dissolve() {
    if (_DisappearAmount <= 0.0) {
        return 1.0;
    }
    float grain = Noise(uv * _DisappearNoiseTexture_ST.xy * _Size.x * 4.0 + _RandomOffset * 50.0);
    return smoothstep(0.0, 0.1, grain + 0.1 - _DisappearAmount * 1.1);
}

vec4 Shade() {
    vec2 at = (uv - 0.5) * _Size;
    float pixel = length(dFdx(at));
    bool isBlack;
    vec2 ends = FindSegment(isBlack);
    vec4 colour = isBlack ? _BlackColor : _RedColor;
    vec2 solidHere = uv.x < _Crossing ? _Solid.xy : _Solid.zw;
    float solid = max(isBlack ? solidHere.y : solidHere.x, _ChangeAmount);

    float depth = DepthInBox(at, _Size, mix(0.05, _Size.y / 2.0, _ChangeAmount));
    depth -= _NoiseLayer * _Size.x * Roughness(at + _RandomOffset * 50.0);
    // A pill is paper where the brick was black, and has a paper rim.
    float paper = _ChangeAmount * (isBlack ? 1.0 : clamp((0.05 - depth) / pixel + 0.5, 0.0, 1.0));
    vec4 ink = Inked(mix(colour.rgb, Paper, max(paper, 0.8 * _HighLight)), depth, pixel);

    vec2 middle = vec2(((ends.x + ends.y) / 2.0 - 0.5) * _Size.x, 0.0);
    vec4 dots = DottedBox(at - middle, vec2((ends.y - ends.x) * _Size.x, _Size.y), pixel);
    return mix(dots, ink, max(solid, 0.4 * _HighLight)) * colour.a * Dissolve() * tint;
}
