#pragma once

#include "shell/prelude.h"

namespace shell {

/// Sets a scene up for the program that it runs in.
class SystemPlatformController final : public Component {
public:
    static void Describe(TypeInfo<SystemPlatformController>& type);

    void OnCreate() override;

    /// For the desktop.
    SceneEvent WindowsAction;
    /// For phones.
    SceneEvent OhterAction;
};

}  // namespace shell
