#pragma once

#include "shell/prelude.h"

namespace shell {

/// Centres its active children side by side when it starts, so that a control which a panel hides
/// on opening leaves no gap.
class EvenRow final : public Component {
public:
    static void Describe(TypeInfo<EvenRow>& type);

    void OnStart() override;

    /// From centre to centre.
    float Spacing = 170;
};

}  // namespace shell
