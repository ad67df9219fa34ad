// The outline of a spotlight's beam, which shines from the bottom of its sprite to the top.
uniform float _AppearAmount;
uniform float _RadiusBoundary;  // 0 a cone, 1 a dome
uniform float _EdgeBoundary;    // half the far end's width, as a share of the sprite's

// How far inside the outline the pixel lies, as a share of the sprite's width.
float DepthInBeam() {
    float dome = sqrt(max(uv.y * (2.0 - uv.y), 0.0));
    return _EdgeBoundary * _AppearAmount * mix(uv.y, dome, _RadiusBoundary) - abs(uv.x - 0.5);
}
