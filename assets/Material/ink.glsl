// How a two-colour platform is drawn: in ink while it is solid, as a dotted outline while it is not.
// Lengths are world units, and a depth is how far inside an outline a pixel lies.
#include "noise.glsl"

// From 0 to 1: red and black before the boundary crosses the platform, then red and black after it.
uniform vec4 _Solid;

const vec3 Paper = vec3(0.984, 0.953, 0.902);

float DepthInBox(vec2 fromMiddle, vec2 size, float cornerRadius) {
    vec2 beyond = abs(fromMiddle) - size / 2.0 + cornerRadius;
    return cornerRadius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

// From 0 to 1: how much of its edge the pen has left out here.
float Roughness(vec2 at) {
    return 0.6 * Noise(at * 5.0) + 0.4 * Noise(at * 13.0);
}

// The ink pools along the edge, which keeps it visible even on its own colour.
vec4 Inked(vec3 colour, float depth, float pixel) {
    float pooling = 1.0 - smoothstep(0.02, 0.07, depth);
    return vec4(colour * (1.0 - 0.13 * pooling), 1.0) * clamp(depth / pixel + 0.5, 0.0, 1.0);
}

// `run` is the distance along the outline.
vec4 Dotted(float depth, float run, float pixel) {
    float thickness = max(0.03, pixel);
    float line = clamp((thickness / 2.0 - abs(depth - 0.035)) / pixel + 0.5, 0.0, 1.0);
    float dash = clamp((0.05 - abs(mod(run + 0.1, 0.2) - 0.1)) / pixel + 0.5, 0.0, 1.0);
    return vec4(Paper, 1.0) * line * dash * 0.62;
}

// The dotted outline of a bar.
vec4 DottedBox(vec2 fromMiddle, vec2 size, float pixel) {
    vec2 toEdge = size / 2.0 - abs(fromMiddle);
    float run = toEdge.y < toEdge.x ? fromMiddle.x : fromMiddle.y;
    return Dotted(DepthInBox(fromMiddle, size, 0.08), run, pixel);
}
