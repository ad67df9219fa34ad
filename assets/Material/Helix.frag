// Two strands that wind around each other, with rungs between them.
uniform vec2 _Size;  // of the sprite, in world units
uniform vec4 _First;
uniform vec4 _Second;

const float Twist = 0.8;  // radians for each unit
const float RungGap = 0.42;

vec4 Shade() {
    vec2 at = (uv - 0.5) * _Size;
    float pixel = fwidth(at.y);
    float radius = _Size.y / 2.0 - 0.12;
    float angle = at.x * Twist - _Time * 0.7;
    float height = radius * sin(angle);
    float nearness = cos(angle);
    float upright = inversesqrt(1.0 + radius * radius * Twist * Twist * nearness * nearness);

    float first = smoothstep(pixel, 0.0, abs(at.y - height) * upright - 0.05 - 0.025 * nearness);
    float second = smoothstep(pixel, 0.0, abs(at.y + height) * upright - 0.05 + 0.025 * nearness);
    float rung = smoothstep(pixel, 0.0, abs(fract(at.x / RungGap) - 0.5) * RungGap - 0.012) *
                 step(abs(at.y), abs(height));

    vec4 color = (at.y * height > 0.0 ? _First : _Second) * rung * 0.4;
    color = mix(color, _First, first);
    color = mix(color, _Second, second * (nearness > 0.0 ? 1.0 - first : 1.0));
    return color * tint;
}
