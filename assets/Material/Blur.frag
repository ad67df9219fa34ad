// For BlurEffect: the foreground, out of focus, over the regular picture. The blur itself is worked
// out in the small draft.
uniform float _Radius;
uniform int _Iteration;
uniform vec4 _PixelSize;
uniform vec4 _GoldenRot;
uniform sampler2D _ForegroundTexture;
uniform sampler2D _RegularTexture;
uniform bool _IsDraft;
uniform sampler2D _Draft;

// Samples that turn by the golden angle fill a disc evenly, like the seeds of a sunflower.
vec4 Disc(int samples) {
    vec2 reach = _Radius * _PixelSize.xy / (_PixelSize.y * 720.0);
    vec2 direction = vec2(1.0, 0.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < samples; ++i) {
        direction = mat2(_GoldenRot) * direction;
        vec2 at = uv + direction * reach * sqrt((float(i) + 0.5) / float(samples));
        sum += textureLod(_ForegroundTexture, at, 0.0);
    }
    return sum / float(samples);
}

vec4 Shade() {
    if (_IsDraft) {
        return Disc(_IsDraft ? clamp(_Iteration, 1, 128) : 0);
    }
    // The draft is too coarse for the last pixels of a blur, so the sharp picture takes over.
    vec4 front = mix(texture(_ForegroundTexture, uv), texture(_Draft, uv),
                     smoothstep(0.0, 4.0, _Radius));
    return (front + texture(_RegularTexture, uv) * (1.0 - front.a)) * tint;
}
