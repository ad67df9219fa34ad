/*
 * Shows members in turn; the list is taken by value because the routine outlives the call that
 * starts it.
 */
#include "world/performance/appearable.h"

namespace world {

Routine AppearInSuccession(std::vector<Ref<IAppearable>> members, float interval) {
    for (const Ref<IAppearable>& member : members) {
        if (member) {
            member->Appear();
        }
        co_await Seconds(interval);
    }
}

}  // namespace world
