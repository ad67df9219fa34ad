// For RotateGround: a disc in two paper arms, open on one side. Stretched, it becomes a sky.
uniform vec2 _Size;             // of the sprite
uniform float _RoundRadius;     // as a share of the sprite's height
uniform float _DividePosition;  // of the centre, likewise
uniform float _RotateAngle;     // at 0 the arms open to the lower left
uniform float _StretchAmount;
uniform float _NoiseAmount;
uniform vec4 _Arms;

const float ArmWidth = 0.11;

vec4 Shade() {
    vec2 at = (uv - 0.5 - vec2(0.0, _DividePosition)) * _Size;
    float pixel = length(dFdx(at));
    float rest = _RoundRadius * _Size.y;

    // The roof lifts late, and the floor stays where it is.
    float lift = 9.0 * pow(_StretchAmount, 4.0);
    vec2 fromSpine = vec2(max(abs(at.x) - _StretchAmount * _Size.x * 0.65, 0.0), at.y - lift);
    float billow = sin(at.x * 1.3 + _Time * 0.6) + 0.5 * sin(at.x * 2.9 - _Time * 0.4);
    float rough = _NoiseAmount * billow * mix(0.012, 0.3, smoothstep(0.0, rest, fromSpine.y));
    float outside = length(fromSpine) - rest - lift - rough;

    float turn = radians(_RotateAngle + 215.0);
    float towardsGap = dot(at, vec2(cos(turn), sin(turn))) / rest;
    float gapEdge = 0.55 + _StretchAmount * 40.0;
    float taper = smoothstep(gapEdge, gapEdge - 1.1, towardsGap);
    float arm = ArmWidth * taper * smoothstep(0.8, 0.55, _StretchAmount);

    vec4 color = mix(tint, Premultiplied(_Arms) * tint.a,
                     clamp(outside / pixel + 0.5, 0.0, 1.0) * min(arm / pixel, 1.0));
    return color * clamp((arm - outside) / pixel + 0.5, 0.0, 1.0);
}
