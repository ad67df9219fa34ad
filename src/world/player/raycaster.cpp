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
    const Vec2 sideways = Rotated(Normalized(direction), -90);
    const int step = startIndex < endIndex ? 1 : -1;
    for (int index = startIndex; index != endIndex + step; index += step) {
        const Vec2 start = origin + sideways * (length / 2 - length / rayNum * index);
        for (const Hit& hit : The<Physics>().RayCast(start, direction, distance, layers)) {
            if (visit(hit)) {
                return;
            }
        }
    }
}

}  // namespace world
