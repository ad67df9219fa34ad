#pragma once

#include "engine/ui/button.h"
#include "shell/ui/widgets/swelling.h"

namespace shell {

/// The menus' ordinary button.
class NormalButton final : public Swelling<Button> {
public:
    static void Describe(TypeInfo<NormalButton>& type);

    NormalButton() : Swelling(1.1f, AfterRelease::Rests) {}

    void OnFrame() override;
    void OnSelect() override;
};

}  // namespace shell
