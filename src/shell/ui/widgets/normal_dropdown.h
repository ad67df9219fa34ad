#pragma once

#include "engine/ui/dropdown.h"
#include "shell/ui/widgets/swelling.h"

namespace shell {

/// The menus' dropdown.
class NormalDropdown final : public Swelling<Dropdown> {
public:
    static void Describe(TypeInfo<NormalDropdown>& type);

    NormalDropdown() : Swelling(1.02f, AfterRelease::StaysSwollen) {}

    void OnSelect() override;
    void OnPointerEnter(const PointerEvent& pointer) override;
};

}  // namespace shell
