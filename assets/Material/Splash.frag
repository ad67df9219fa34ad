// A drop. It fills only the middle of its square, which leaves LiquidSpot room to reach out.
#pragma tag RenderType Liquid
uniform vec4 _Color;

vec4 Shade() {
    float distance = length(uv - 0.5);
    float cover = clamp((0.22 - distance) / length(dFdx(uv)) + 0.5, 0.0, 1.0);
    return Premultiplied(_Color) * cover * tint;
}
