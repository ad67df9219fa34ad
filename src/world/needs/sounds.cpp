/*
 * Asks the Sounds service for a clip without looping it.
 */
#include "world/needs/sounds.h"

namespace world {

Ref<Component> PlayEffect(std::string_view clip, float volume) {
    return The<Sounds>().Play(clip, volume, false);
}

}  // namespace world
