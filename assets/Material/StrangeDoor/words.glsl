uniform float _AppearAmount;

// Text that surfaces from left to right.
vec4 Words() {
    return MainTexture(uv) * tint * smoothstep(0.0, 0.5, _AppearAmount * 1.5 - ViewportUv().x);
}
