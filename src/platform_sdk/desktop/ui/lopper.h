#pragma once

#include <functional>

#include "engine/core/event.h"
#include "platform_sdk/component_singleton.h"

namespace platform_sdk {

/// The frame pump on the SDK's persistent node. It also hosts the SDK's web requests, so that they
/// outlast scenes and windows.
class Lopper final : public ComponentSingleton<Lopper> {
public:
    using UpdateCallBack = std::function<void()>;

    static void Describe(engine::TypeInfo<Lopper>& type);

    /// Starts a step on the pump. Throws when there is none.
    static void Run(engine::Routine step) { Instance()->Start(std::move(step)); }

    engine::ListenerId Register(UpdateCallBack callback);
    void UnReigster(engine::ListenerId callback) { m_UpdateDeleget.Remove(callback); }
    void Loop() { m_UpdateDeleget.Raise(); }

    void OnFrame() override { Loop(); }
    void OnDestroy() override;

private:
    engine::Event<> m_UpdateDeleget;
};

}  // namespace platform_sdk
