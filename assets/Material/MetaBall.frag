// For MetaBall: liquid laid over the picture, wherever the spots of its drops add up to enough.
uniform float _ClipThreshold;
uniform sampler2D _LiquidTexture;
uniform vec4 _SplashColor;

vec4 Shade() {
    float amount = texture(_LiquidTexture, uv).a;
    float cover = clamp((amount - _ClipThreshold) * 12.0 + 0.5, 0.0, 1.0) * step(0.004, amount);
    return vec4(_SplashColor.rgb, 1.0) * (cover * _SplashColor.a) * tint;
}
