#pragma once

#include "shell/prelude.h"

namespace shell {

/// Gives its node the selection when it starts.
class SelectableSetter final : public Component {
public:
    static void Describe(TypeInfo<SelectableSetter>& type);

    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

    void OnStart() override;

private:
    bool active = false;
};

}  // namespace shell
