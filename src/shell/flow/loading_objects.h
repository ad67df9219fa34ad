#pragma once

#include "shell/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace shell {

/// The little figure that waits before a door while a scene loads, and then leaps through it.
class LoadingObjects final : public Component {
public:
    static void Describe(TypeInfo<LoadingObjects>& type);

    void ReSetLoading();
    void LoadingSucceed();
    void Hide() { Tint(Color::Clear()); }

    Ref<Animator> PlayerAnimator;
    Ref<Animator> PlayerPosition;
    Ref<Image> Door;
    Ref<Image> PlayerImage;

private:
    void Tint(Color color);
};

}  // namespace shell
