#pragma once

#include "shell/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {

class NormalDropdown;

/// An entry of a dropdown's list, which turns red while it is selected.
class MenuDropdownItem final : public Component {
public:
    static void Describe(TypeInfo<MenuDropdownItem>& type);

    void OnSelect();
    void OnDeselect();

    void OnCreate() override;

    /// The list that the entry is in.
    Ref<NormalDropdown> dropdown;
    Ref<Text> text;
    Ref<Image> image;
};

}  // namespace shell
