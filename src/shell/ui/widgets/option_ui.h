#pragma once

#include "shell/prelude.h"

namespace engine {
class Dropdown;
class Scrollbar;
class Toggle;
}  // namespace engine

namespace shell {

/// A form that shows the saved settings when it starts. What is bound to its controls runs as they
/// are filled. Its language list has two entries, English and Simplified Chinese.
class OptionUI final : public Component {
public:
    static void Describe(TypeInfo<OptionUI>& type);

    void OnStart() override;

    Ref<Toggle> toggle_FullScreen;
    Ref<Dropdown> dropdown_Language;
    Ref<Scrollbar> scrollbar_BGMVolume;
    Ref<Scrollbar> scrollbar_SoundVolume;
    Ref<Toggle> toggle_ChangeJump;
    Ref<Toggle> toggle_Joystick;
    Ref<Toggle> toggle_LockJoystick;
};

}  // namespace shell
