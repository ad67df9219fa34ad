// For ScrollingEffect, from back to front: background, regular picture, far and near foreground.
// Without the first two, the foregrounds lie over what the camera draws.
uniform float _NearOffset;
uniform float _FarOffset;
uniform sampler2D _ForegroundNearTexture;
uniform sampler2D _ForegroundFarTexture;
uniform sampler2D _RegularTexture;
uniform sampler2D _BackGroundTexture;

// The foregrounds fill the width of the view and this share of its height, from the bottom: their
// pictures hold no more than the band that has ink, and a clear top row that what is above reads.
const float ForegroundHeight = 0.2;

vec4 Over(vec4 front, vec4 back) {
    return front + back * (1.0 - front.a);
}

vec4 Scrolled(sampler2D picture, float offset) {
    return textureLod(picture, vec2(fract(uv.x + offset), uv.y / ForegroundHeight), 0.0);
}

vec4 Shade() {
    vec4 scene = Over(texture(_RegularTexture, uv), texture(_BackGroundTexture, uv));
    scene = Over(Scrolled(_ForegroundFarTexture, _FarOffset), scene);
    return Over(Scrolled(_ForegroundNearTexture, _NearOffset), scene) * tint;
}
