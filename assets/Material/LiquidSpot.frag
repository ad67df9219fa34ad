// What MetaBall's liquid camera draws for a drop: a soft spot that adds to its neighbours.
#pragma tag RenderType Liquid
#pragma blend add

vec4 Shade() {
    vec2 fromMiddle = uv * 2.0 - 1.0;
    float closeness = max(1.0 - dot(fromMiddle, fromMiddle), 0.0);
    return tint * 0.5 * closeness * closeness;
}
