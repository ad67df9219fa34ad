// A beam with an edge that trembles a little, like ink.
#include "beam.glsl"

uniform vec4 _NoiseTexture_ST;  // the sprite's size, so that stretching leaves the tremble alone

vec4 Shade() {
    float along = uv.y * _NoiseTexture_ST.y;
    float tremble = 0.012 * sin(along * 7.0 - _Time * 2.0) / max(_NoiseTexture_ST.x, 1.0);
    float pixel = length(vec2(dFdx(uv.x), dFdy(uv.x)));
    return tint * clamp((DepthInBeam() + tremble) / pixel, 0.0, 1.0) * _AppearAmount;
}
