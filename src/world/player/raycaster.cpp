#include "world/player/raycaster.h"

namespace world {

void Raycaster::RayCast(float distance, LayerMask layers,
                        const std::function<bool(const Hit&)>& visit) const {
    const Vec2 sideways = Rotated(Normalized(direction), -90);
    for (int step = 0; step <= rayNum; ++step) {
        const int index = startsAtEnd ? rayNum - step : step;
        const Vec2 start = origin + sideways * (length / 2 - length / rayNum * index);
        for (const Hit& hit : The<Physics>().RayCast(start, direction, distance, layers)) {
            if (visit(hit)) {
                return;
            }
        }
    }
}

}  // namespace world
