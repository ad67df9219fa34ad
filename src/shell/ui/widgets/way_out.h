#pragma once

#include "engine/ui/handlers.h"
#include "shell/prelude.h"

namespace shell {

/// Stands beside the button that leaves a panel. The back key brings the selection there; this lets
/// the same key press it.
class WayOut final : public Component, public SelectionHandler {
public:
    void OnCancel() override { isPressPending = true; }
    void OnLateFrame() override;

private:
    bool isPressPending = false;
};

}  // namespace shell
