#pragma once

#include <memory>
#include <utility>

#include "engine/core/services.h"

namespace platform_sdk {

/// Base of a plain class of which the running application has one, made at its first use and
/// ended with the application. Main thread only.
template <typename T>
class Singleton {
public:
    static T& Instance() { return engine::The<T>(); }
    static void SetInstance(std::unique_ptr<T> instance) {
        engine::CurrentServices().Provide(std::move(instance));
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace platform_sdk
