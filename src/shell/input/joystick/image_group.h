#pragma once

#include <vector>

#include "shell/prelude.h"

namespace engine {
class Image;
}

namespace shell {

/// Images that are hidden together, and then shown one by one.
class ImageGroup final : public Component {
public:
    static void Describe(TypeInfo<ImageGroup>& type);

    void SetAlpha(float alpha);
    void SetAlphaFade(float alpha, float duration);

    std::vector<Ref<Image>> images;
};

}  // namespace shell
