// Still water: rows of drifting glints that thin out with depth.
uniform vec4 _Color;
uniform float _Level;  // the surface at rest, in the world

const vec3 Paper = vec3(0.984, 0.953, 0.902);

// From -1 to 1 and back in each unit; a software rasteriser is slow at sines.
float Swing(float phase) {
    return abs(fract(phase) - 0.5) * 4.0 - 1.0;
}

vec4 Shade() {
    float depth = _Level - position.y;
    float row = floor(depth * 1.6);
    float seed = fract(row * row * 0.371 + row * 0.618);
    float glint = Swing(position.x * 0.19 + seed + _Time * (seed - 0.5) * 0.12) +
                  Swing(position.x * 0.113 + seed * 7.0 - _Time * 0.03);
    float thickness = min(glint - 0.35 - depth * 0.09, 0.5) * 0.09;
    float line = clamp((thickness - abs(depth * 1.6 - row - 0.5)) * 28.0, 0.0, 1.0);
    float light = line * step(1.0, row) * 0.14 + clamp(1.0 - depth * 0.5, 0.0, 1.0) * 0.05;
    return vec4(mix(_Color.rgb, Paper, light), 1.0) * _Color.a * tint;
}
