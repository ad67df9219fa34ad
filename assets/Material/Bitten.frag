// A sprite with the pen's ragged edge bitten into its underside and its ends, as solid bricks and
// the ground have it. Its top is left as the sprite draws it, so that a figure still stands on what
// it sees.
#include "ink.glsl"

// How deep the edge may be bitten, in world units.
uniform float _Bite;
// Below this uv.y of the sprite, marks are left whole, such as the ledge's arrows under its bar.
uniform float _MarksTop;

vec4 Shade() {
    vec4 here = MainTexture(uv);
    float bitten = smoothstep(_MarksTop, _MarksTop + 0.04, uv.y);
    if (here.a <= 0.0 || bitten <= 0.0) {
        return here * tint;
    }
    // The length in the world of a step along the sprite's uv, which a sliced sprite stretches.
    mat2 toWorld = mat2(dFdx(position), dFdy(position)) * inverse(mat2(dFdx(uv), dFdy(uv)));
    vec2 unitsPerUv = vec2(length(toWorld[0]), length(toWorld[1]));
    // The pen's wandering goes along with a sprite that moves or turns.
    vec2 bite = _Bite * Roughness(uv * unitsPerUv) * bitten / unitsPerUv;
    // What lies within the bite below, or to either side, is left only if that is sprite too.
    float left = min(MainTexture(uv - vec2(0.0, bite.y)).a,
                     min(MainTexture(uv + vec2(bite.x, 0.0)).a, MainTexture(uv - vec2(bite.x, 0.0)).a));
    return here * clamp(left / here.a, 0.0, 1.0) * tint;
}
