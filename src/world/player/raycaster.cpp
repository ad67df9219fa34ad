/*
 * Casts a row of parallel rays in one batch and hands over the hits in the chosen order, so that a
 * visitor can stop at the first one that suits it.
 */
#include "world/player/raycaster.h"

namespace world {

Raycaster::Raycaster(int rayNum, bool startsAtEnd, Vec2 origin, Vec2 direction, float length)
    : rayNum(rayNum),
      origin(origin),
      direction(direction),
      length(length),
      startIndex(startsAtEnd ? rayNum : 0),
      endIndex(startsAtEnd ? 0 : rayNum) {}

void Raycaster::RayCast(float distance, LayerMask layers,
                        const std::function<bool(const Hit&)>& visit) const {
    // For rays that point down this is left, so index 0 is the leftmost ray.
    const Vec2 sideways = Rotated(Normalized(direction), -90);
    const int step = startIndex < endIndex ? 1 : -1;
    std::vector<Vec2> starts;
    // Both ends are included: a rayNum of 6 gives 7 rays, and a length of 1.2 puts them from 0.6
    // to -0.6 in steps of 0.2. The spacing divides by rayNum, so it must not be 0.
    for (int index = startIndex; index != endIndex + step; index += step) {
        starts.push_back(origin + sideways * (length / 2 - length / rayNum * index));
    }
    // All rays are cast before the first hit is visited: a visit that changes the world ends it.
    for (const std::vector<Hit>& hits :
         The<Physics>().RayCasts(starts, direction, distance, layers)) {
        for (const Hit& hit : hits) {
            if (visit(hit)) {
                return;
            }
        }
    }
}

}  // namespace world
