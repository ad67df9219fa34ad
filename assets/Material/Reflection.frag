// A sprite as the water shows it: faint, and wavering from side to side.

vec4 Shade() {
    float waver = 0.035 * sin(position.y * 17.0 + _Time * 4.0);
    return MainTexture(uv + vec2(waver, 0.0)) * tint;
}
