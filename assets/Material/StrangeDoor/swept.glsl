uniform sampler2D _CoverSpotTexture;

// 1 where the gaze has shone. The record covers the stage: 12 by 9 around the origin.
float Swept() {
    return texture(_CoverSpotTexture, position / vec2(12.0, 9.0) + 0.5).a;
}
