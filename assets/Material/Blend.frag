// For BlendEffect: the layer, laid over the regular picture, or over what the camera draws.
uniform float _BlendAmount;
uniform sampler2D _BlendLayerTexture;
uniform sampler2D _RegularTexture;

vec4 Shade() {
    vec4 layer = texture(_BlendLayerTexture, uv) * clamp(_BlendAmount, 0.0, 1.0);
    return (layer + texture(_RegularTexture, uv) * (1.0 - layer.a)) * tint;
}
