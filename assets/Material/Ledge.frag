// A one-way ledge: its sprite, with the pen's ragged edge bitten into the underside and the ends of
// the bar that is stood on, as solid bricks and the ground have it. Its top is left as the sprite
// draws it, at the ledge's top, so the figure still stands on what it sees.
#include "ink.glsl"

// How deep the edge may be bitten, in world units.
uniform float _Bite;
// Where the marks below the bar end, as a uv.y of the sprite: they are left whole.
uniform float _MarksTop;

vec4 Shade() {
    vec4 here = MainTexture(uv);
    float onBar = smoothstep(_MarksTop, _MarksTop + 0.04, uv.y);
    if (here.a <= 0.0 || onBar <= 0.0) {
        return here * tint;
    }
    // The length in the world of a step along the sprite's uv, which a sliced sprite stretches.
    mat2 toWorld = mat2(dFdx(position), dFdy(position)) * inverse(mat2(dFdx(uv), dFdy(uv)));
    vec2 bite = _Bite * Roughness(position) * onBar / vec2(length(toWorld[0]), length(toWorld[1]));
    // What lies within the bite below, or to either side, is left only if that is bar too.
    float left = min(MainTexture(uv - vec2(0.0, bite.y)).a,
                     min(MainTexture(uv + vec2(bite.x, 0.0)).a, MainTexture(uv - vec2(bite.x, 0.0)).a));
    return here * clamp(left / here.a, 0.0, 1.0) * tint;
}
