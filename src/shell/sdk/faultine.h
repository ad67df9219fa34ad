#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace shell {

/// The game's wrapper of the crash reporter. Placed in a scene, it starts the reporter and stays
/// for the rest of the run. Everything here does nothing outside the Android program, and a Java
/// call that fails is only logged.
class Faultine final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Faultine>& type);

    /// Reports logged exceptions, and one that ends the program. Each call adds a further handler.
    static void RegisterLogCallback();
    /// How many of the last log lines go with a report.
    static void SetLogging(int lines);
    /// Takes effect only if it comes before the component's start.
    static void SetChannelID(const std::optional<std::string>& yourChannelID);
    static void SetUserIdentifier(const std::optional<std::string>& userIdentifier);
    static void SendScriptException(const std::exception& ex);

    void OnStart() override;

    std::string YourAppKeyForAndroid = "YourAppKeyForAndroid";
    std::string YourChannelIdForAndroid = "YourChannelIdForAndroid";
    std::string YourAppKeyForIOS = "YourAppKeyForIOS";
    std::string YourChannelIdForIOS = "YourChannelIdForIOS";
};

/// The crash reporter has no part on iOS; this lets a scene hold its place all the same.
class FaultineForIOS final : public engine::Component {};

}  // namespace shell
