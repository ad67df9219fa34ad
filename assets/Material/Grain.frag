// Paper grain: each speck lays a little white or a little black over the picture.
#include "noise.glsl"

vec4 Shade() {
    // Specks grow with the screen, so that the grain does not vanish on a dense one.
    float speckSize = max(1.0, floor(_Viewport.w / 720.0));
    return vec4(vec3(Hash(ivec2(gl_FragCoord.xy / speckSize))), 1.0) * tint.a;
}
