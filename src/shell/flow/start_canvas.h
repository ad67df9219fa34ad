#pragma once

#include "shell/prelude.h"

namespace shell {

/// A start screen without splashes or title: starts the platform SDK, waits, and leads to the
/// main menu.
class StartCanvas final : public Component {
public:
    static void Describe(TypeInfo<StartCanvas>& type);

    /// Leaves half a second of the wait, once two have passed.
    void Skip();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float WaitTime = 2;

private:
    Routine WaitForMenu();

    float time = 0;
};

}  // namespace shell
