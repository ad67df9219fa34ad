#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The plug-ins of one kind that this program holds, by the names under which the SDK seeks them.
template <typename Plugin>
class ClassRegistry final : public Singleton<ClassRegistry<Plugin>> {
public:
    using Factory = std::function<std::unique_ptr<Plugin>()>;

    void Add(const std::string& className, Factory factory) {
        factories[className] = std::move(factory);
    }

    /// Throws when there is no such class.
    std::unique_ptr<Plugin> Create(const std::string& className) const {
        return factories.at(className)();
    }

private:
    std::map<std::string, Factory> factories;
};

}  // namespace platform_sdk
