#pragma once

#include <vector>

#include "shell/prelude.h"
#include "shell/ui/language.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace shell {

/// Changes the picture of the image beside it with the language.
class LocalizationImage final : public Component {
public:
    struct ImageAndLanguage {
        static void Describe(TypeInfo<ImageAndLanguage>& type);

        Asset<Sprite> sprite;
        LanguageEnum language{};
    };

    static void Describe(TypeInfo<LocalizationImage>& type);

    void SetImage(LanguageEnum language);

    void OnStart() override;

    Asset<Sprite> Default;
    std::vector<ImageAndLanguage> imageAndLanguages;

private:
    Ref<Image> image;
};

}  // namespace shell
