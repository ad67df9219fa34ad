// A brick that is out of focus at its sides and top.
uniform float _Aspect;        // width over height
uniform float _BlurEdgeSize;  // a share of the width

vec4 Shade() {
    float toSide = min(uv.x, 1.0 - uv.x);
    float toTop = (1.0 - uv.y) / _Aspect;
    float sideBlur = max(_BlurEdgeSize, fwidth(uv.x));
    float topBlur = max(_BlurEdgeSize * 12.0, fwidth(toTop));
    float haze = 1.0 - _BlurEdgeSize;
    return tint * haze * smoothstep(0.0, sideBlur, toSide) * smoothstep(0.0, topBlur, toTop);
}
