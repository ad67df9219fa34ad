/*
 * Opens and closes SDL game controllers by instance id, and holds SDL's controller subsystem from
 * construction to destruction.
 */
#include "engine/input/gamepads.h"

#include <SDL.h>

#include "base/log.h"

namespace engine {

Gamepads::Gamepads() : started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!started) {
        base::LogWarning("Gamepads cannot be used: {}", SDL_GetError());
    }
}

Gamepads::~Gamepads() {
    for (const auto& [id, pad] : byInstanceId) {
        SDL_GameControllerClose(pad);
    }
    // SDL counts the inits of a subsystem, so only a successful one may be undone here, after the
    // pads are closed.
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void Gamepads::Open(int deviceIndex) {
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A device index shifts as pads come and go; the instance id stays with the pad, so it is the
    // key.
    if (byInstanceId.contains(id)) {
        return;
    }
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        byInstanceId[id] = pad;
    }
}

void Gamepads::Close(int instanceId) {
    if (const auto entry = byInstanceId.extract(instanceId)) {
        SDL_GameControllerClose(entry.mapped());
    }
}

std::vector<std::string> Gamepads::Names() const {
    std::vector<std::string> names;
    for (const auto& [id, pad] : byInstanceId) {
        const char* name = SDL_GameControllerName(pad);
        names.emplace_back(name ? name : "");
    }
    return names;
}

}  // namespace engine
