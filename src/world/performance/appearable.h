#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

/// Something that is shown and hidden on cue, each kind in its own way.
class IAppearable {
public:
    virtual void Appear() = 0;
    virtual void Disappear() = 0;

protected:
    ~IAppearable() = default;
};

/// Something that can also appear without its sound, as when a performance is skipped.
class IMuteAppearable {
public:
    virtual void MuteAppear() = 0;

protected:
    ~IMuteAppearable() = default;
};

/// Shows each of `members` that still exists, and waits `interval` seconds after each.
Routine AppearInSuccession(std::vector<Ref<IAppearable>> members, float interval);

}  // namespace world
