/*
 * Gets a language's name from the engine's enum lookup, without checking IsKnown.
 */
#include "world/needs/language.h"

#include "engine/scene/value.h"

namespace world {

std::string LanguageName(LanguageEnum language) {
    return engine::EnumName(language);
}

}  // namespace world
