// Along the water's surface, in the water's colour: small waves that lap, with a line of light.
const vec3 Paper = vec3(0.984, 0.953, 0.902);
const float LineWidth = 0.5;

vec4 Shade() {
    float x = position.x;
    float lap = 0.07 + 0.04 * sin(x * 2.6 - _Time * 1.7) + 0.03 * sin(x * 1.5 + _Time * 1.1);
    float height = (uv.y - 0.5) * LineWidth;
    float pixel = abs(dFdy(position.y));
    float cover = clamp((lap - height) / pixel + 0.5, 0.0, 1.0) * smoothstep(-0.12, -0.04, height);
    float light = 0.05 + 0.5 * clamp((height - lap + 0.04) / pixel + 0.5, 0.0, 1.0);
    return vec4(mix(tint.rgb, Paper * tint.a, light), tint.a) * cover;
}
