// Paper grain: each speck lays a little white or a little black over the picture.
#include "noise.glsl"

uniform float _SpeckScale;  // specks for each pixel, at most 1

vec4 Shade() {
    return vec4(vec3(Hash(ivec2(gl_FragCoord.xy * _SpeckScale))), 1.0) * tint.a;
}
