// Repeatable noise, from 0 to 1, made of the Hash that every shader has.

// Smooth, with about one hill or hollow for each unit.
float Noise(vec2 at) {
    ivec2 cell = ivec2(floor(at));
    vec2 blend = smoothstep(0.0, 1.0, fract(at));
    return mix(mix(Hash(cell), Hash(cell + ivec2(1, 0)), blend.x),
               mix(Hash(cell + ivec2(0, 1)), Hash(cell + ivec2(1, 1)), blend.x), blend.y);
}
