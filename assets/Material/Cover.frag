// A cover that opens from its middle, like an eye.
uniform float _Phase;  // 1 covered, 0 open

vec4 Shade() {
    float fromMiddle = length((uv - 0.5) * vec2(1.0, 1.6));
    return tint * smoothstep(0.0, 0.15, fromMiddle - mix(0.95, -0.15, _Phase));
}
