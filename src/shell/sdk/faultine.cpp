/*
 * Passes the game's calls to the Android reporter service after checking the platform. The order
 * in OnStart matters: the channel id is stored first, because Init reads it from the service when
 * it sends the settings to Java.
 */
#include "shell/sdk/faultine.h"

#include "base/log.h"
#include "engine/android/java.h"
#include "engine/core/services.h"
#include "engine/scene/type_info.h"
#include "shell/sdk/faultine_for_android.h"

namespace shell {
namespace {

FaultineForAndroid& Android() {
    return engine::The<FaultineForAndroid>();
}

}  // namespace

REGISTER_COMPONENT(Faultine);
REGISTER_COMPONENT(FaultineForIOS);

void Faultine::Describe(engine::TypeInfo<Faultine>& type) {
    type.Field("YourAppKeyForAndroid", &Faultine::YourAppKeyForAndroid);
    type.Field("YourChannelIdForAndroid", &Faultine::YourChannelIdForAndroid);
    type.Field("YourAppKeyForIOS", &Faultine::YourAppKeyForIOS);
    type.Field("YourChannelIdForIOS", &Faultine::YourChannelIdForIOS);
}

void Faultine::OnStart() {
    if (!engine::IsAndroid()) {
        return;
    }
    GetNode().MakePersistent();
    // A scene with a real id here replaces one set earlier by code.
    SetChannelID(YourChannelIdForAndroid);
    RegisterLogCallback();
    Android().Init(YourAppKeyForAndroid);
}

void Faultine::RegisterLogCallback() {
    if (engine::IsAndroid()) {
        Android().AddHandler();
    }
}

void Faultine::SetLogging(int lines) {
    if (engine::IsAndroid()) {
        Android().Call("setLogging", {lines});
    }
}

void Faultine::SetChannelID(const std::optional<std::string>& yourChannelID) {
    if (!engine::IsAndroid()) {
        return;
    }
    // Null and empty are treated alike: an error is logged and the stored id stays.
    const std::string id = yourChannelID.value_or("");
    if (id.empty()) {
        base::LogError("set channel id value is null or empty!");
    } else if (id != "YourChannelIdForAndroid" && id != "YourChannelIdForIOS") {
        Android().YourChannelId = id;
    }
}

void Faultine::SetUserIdentifier(const std::optional<std::string>& userIdentifier) {
    // An absent or empty identifier is dropped silently, unlike an empty channel id.
    if (engine::IsAndroid() && userIdentifier && !userIdentifier->empty()) {
        Android().Call("setUserIdentifier", {userIdentifier});
    }
}

void Faultine::SendScriptException(const std::exception& ex) {
    if (engine::IsAndroid()) {
        Android().Report(ex);
    }
}

}  // namespace shell
