/*
 * Looks up a language's name through the engine's EnumName function.
 */
#include "shell/ui/language.h"

#include "engine/scene/value.h"

namespace shell {

std::string LanguageName(LanguageEnum language) {
    return engine::EnumName(language);
}

}  // namespace shell
