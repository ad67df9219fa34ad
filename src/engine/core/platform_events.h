#pragma once

#include "engine/core/event.h"
#include "engine/core/services.h"

union SDL_Event;

namespace engine {

/// Hands the platform's events to whoever listens, and passes quit, focus, pause and low memory
/// on to the application.
class PlatformEvents final : public Service {
public:
    PlatformEvents();
    ~PlatformEvents() override;

    /// Queues an event as if the platform had sent it; it arrives in the next frame.
    void Inject(const SDL_Event& event);

    void OnPhase(Phase phase) override;

    Event<const SDL_Event&> OnEvent;

private:
    void Deliver(const SDL_Event& event);

    std::vector<SDL_Event> injected;
};

}  // namespace engine
