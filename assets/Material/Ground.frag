// Always-solid ground, in the colour of its tint, with the ragged edge of a solid brick. The edge
// strays outwards from the ground's true outline, into the sprite's outset, and never inwards: so
// grounds that meet show no seam, and a ground that lies on its own colour melts into it. Its size
// comes from the sprite itself, so that every ground shares the material and is drawn with its
// neighbours.
#include "ink.glsl"

// How far beyond the true outline the sprite is drawn, and the edge may stray; in world units.
uniform float _Outset;

// The drawn sprite's width and height in the world, from how its uv and the world change on the
// screen.
vec2 SizeInWorld() {
    mat2 toWorld = mat2(dFdx(position), dFdy(position)) * inverse(mat2(dFdx(uv), dFdy(uv)));
    return vec2(length(toWorld[0]), length(toWorld[1]));
}

vec4 Shade() {
    vec2 size = SizeInWorld();
    float pixel = length(dFdx(position));
    float depth = DepthInBox((uv - 0.5) * size, size, 0.05);
    // Most of a ground lies far from its edge, and a software rasteriser is slow at noise.
    if (depth > _Outset + pixel) {
        return tint;
    }
    float ragged = depth - 0.9 * _Outset * Roughness(position);
    return tint * clamp(ragged / pixel + 0.5, 0.0, 1.0);
}
