#pragma once

#include "engine/core/services.h"
#include "engine/scene/component.h"

namespace platform_sdk {

/// Base of a component whose first instance can be reached from anywhere. A second one neither
/// replaces the first nor removes itself.
template <typename T>
class ComponentSingleton : public engine::Component {
public:
    /// Absent until one has been created.
    static engine::Ref<T> Instance() { return engine::The<Slot>().instance; }

    void OnCreate() override {
        if (!Instance()) {
            engine::The<Slot>().instance = static_cast<T*>(this);
        }
    }

private:
    struct Slot {
        engine::Ref<T> instance;
    };
};

}  // namespace platform_sdk
