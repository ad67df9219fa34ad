// For BlendEffect: the layer over the regular picture, or over the camera's own.
uniform float _BlendAmount;
uniform float _OwnPicture;
uniform sampler2D _BlendLayerTexture;
uniform sampler2D _RegularTexture;

vec4 Shade() {
    vec4 layer = texture(_BlendLayerTexture, uv) * clamp(_BlendAmount, 0.0, 1.0);
    vec4 regular = _OwnPicture > 0.5 ? MainTexture(uv) : texture(_RegularTexture, uv);
    return (layer + regular * (1.0 - layer.a)) * tint;
}
