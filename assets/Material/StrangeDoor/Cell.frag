// A barred cell with a paper rim. The sprite is a tenth larger than the cell.
uniform float _Round;  // 0 a square, 1 a circle
uniform float _Bars;
uniform vec4 _Rim;

vec4 Shade() {
    vec2 at = (uv - 0.5) * 2.2;
    float pixel = length(dFdx(at));
    vec2 corner = abs(at) - 1.0 + _Round;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - _Round;

    float bar = clamp((0.035 - abs(fract(at.x * 2.5) - 0.5) / 2.5) / pixel, 0.0, 1.0);
    vec4 room = vec4(tint.rgb * (1.0 - 0.22 * bar * _Bars), tint.a);
    vec4 color = mix(room, Premultiplied(_Rim) * tint.a, clamp(outside / pixel + 0.5, 0.0, 1.0));
    return color * clamp(4.5 - outside / pixel, 0.0, 1.0);
}
