// Repeatable noise, from 0 to 1.

// Unrelated from one cell to the next.
float Hash(ivec2 cell) {
    uint bits = uint(cell.x) * 0x9E3779B1u ^ uint(cell.y) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return float(int(bits >> 8)) / 16777215.0;
}

// Smooth, with about one hill or hollow for each unit.
float Noise(vec2 at) {
    ivec2 cell = ivec2(floor(at));
    vec2 blend = smoothstep(0.0, 1.0, fract(at));
    return mix(mix(Hash(cell), Hash(cell + ivec2(1, 0)), blend.x),
               mix(Hash(cell + ivec2(0, 1)), Hash(cell + ivec2(1, 1)), blend.x), blend.y);
}
