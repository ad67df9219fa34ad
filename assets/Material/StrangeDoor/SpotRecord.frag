// What the spot camera draws for a beam. It adds up from frame to frame, so the light soaks in.
#pragma tag RenderType Spot
#pragma blend add
#include "beam.glsl"

vec4 Shade() {
    return vec4(0.12 * smoothstep(0.0, 0.12, DepthInBeam()));
}
