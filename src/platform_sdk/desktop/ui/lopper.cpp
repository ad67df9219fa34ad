/*
 * Raises its event once a frame for the callbacks registered on it, and has the window manager
 * drop its waiting messages when the node is destroyed.
 */
#include "platform_sdk/desktop/ui/lopper.h"

#include "engine/scene/type_info.h"
#include "platform_sdk/desktop/ui/win_manager.h"

namespace platform_sdk {

REGISTER_COMPONENT(Lopper);

void Lopper::Describe(engine::TypeInfo<Lopper>& type) {
    type.Operation("Loop", &Lopper::Loop);
}

engine::ListenerId Lopper::Register(UpdateCallBack callback) {
    return m_UpdateDeleget.Add(this, std::move(callback));
}

void Lopper::OnDestroy() {
    WinManager::Instance().TearDown();
}

}  // namespace platform_sdk
