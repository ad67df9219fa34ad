#pragma once

#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace engine {
class Selectable;
}

namespace shell {

/// What buttons and animations of the menus can be bound to.
class UIUtils final : public Component {
public:
    static void Describe(TypeInfo<UIUtils>& type);

    /// Sets the flag ParameterName of the animator on this node.
    void SetBool(bool flag);
    void GameStart();
    void LoadChooseLevel();
    /// The menus' step sound.
    void PlayAudio();
    void PlayAudio(std::string_view audio);
    void ExitGame();
    void Pause();
    void SelectUIObject(Ref<Selectable> selectable);

    std::string ParameterName;
};

}  // namespace shell
