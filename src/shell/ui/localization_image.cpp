/*
 * Swaps the sprite of the Image on the same node to match the game's language. OnStart finds that
 * Image, subscribes SetImage to the language event and calls it once, so the first picture does
 * not wait for a change.
 */
#include "shell/ui/localization_image.h"

#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/per_language.h"

namespace shell {

REGISTER_COMPONENT(LocalizationImage);

void LocalizationImage::ImageAndLanguage::Describe(TypeInfo<ImageAndLanguage>& type) {
    type.Field("sprite", &ImageAndLanguage::sprite);
    type.Field("language", &ImageAndLanguage::language);
}

void LocalizationImage::Describe(TypeInfo<LocalizationImage>& type) {
    type.Field("Default", &LocalizationImage::Default);
    type.Field("imageAndLanguages", &LocalizationImage::imageAndLanguages);
    type.Operation("SetImage", &LocalizationImage::SetImage);
}

void LocalizationImage::OnStart() {
    image = GetNode().GetComponent<Image>();
    // Without a game manager nothing is subscribed and the image keeps its sprite.
    if (const Ref<GameManager> game = GameManager::Instance) {
        game->OnSetLanguage.Add(this, &LocalizationImage::SetImage);
        SetImage(game->Language());
    }
}

void LocalizationImage::SetImage(LanguageEnum language) {
    const ImageAndLanguage* entry = EntryFor(imageAndLanguages, language);
    // A null entry means the list has nothing for this language.
    image->SetSprite(entry != nullptr ? entry->sprite : Default);
}

}  // namespace shell
