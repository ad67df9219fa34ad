// Paints the tint where a grey video is light, so that its colour is exactly the game's.
vec4 Shade() {
    return tint * clamp(MainTexture(uv).g * 1.12 - 0.06, 0.0, 1.0);
}
