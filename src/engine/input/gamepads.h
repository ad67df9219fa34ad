#pragma once

#include <map>
#include <string>
#include <vector>

struct _SDL_GameController;

namespace engine {

/// The gamepads that are plugged in. While one of these lives, the platform reports them.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    void Open(int deviceIndex);
    void Close(int instanceId);
    std::vector<std::string> Names() const;

private:
    std::map<int, _SDL_GameController*> byInstanceId;
    bool started = false;
};

}  // namespace engine
