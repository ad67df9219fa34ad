// Steps that come out of the ground one after another, the nearest first.
uniform float _RiseAmount;
uniform float _Steps;
uniform float _StepWidth;  // a share of the sprite's width; the last step takes the rest
uniform vec4 _Tread;

vec4 Shade() {
    float index = min(floor(uv.x / _StepWidth), _Steps - 1.0);
    float start = 0.6 * index / _Steps;
    float risen = smoothstep(start, start + 0.45, _RiseAmount);
    float depth = (index + 1.0) / _Steps * risen - uv.y;
    float pixel = fwidth(uv.y);
    float tread = risen * (1.0 - smoothstep(0.008, 0.008 + pixel, depth));
    return mix(tint, _Tread * tint.a, tread) * smoothstep(0.0, pixel, depth);
}
