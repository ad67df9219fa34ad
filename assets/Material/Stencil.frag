// Paints the tint where a grey video is light, so that its colour is exactly the game's.
uniform float _Widths;  // how many times the video fits across; it is mirrored beyond its sides

vec4 Shade() {
    float x = 1.0 - abs(1.0 - abs((uv.x - 0.5) * _Widths + 0.5));
    return tint * clamp(MainTexture(vec2(x, uv.y)).g * 1.12 - 0.06, 0.0, 1.0);
}
