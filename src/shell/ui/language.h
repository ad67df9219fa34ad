#pragma once

#include "world/needs/language.h"

namespace shell {

// The languages belong to the world, whose captions and subtitles follow them; the shell speaks
// of them as its own.
using world::IsKnown;
using world::LANGUAGECOUNT;
using world::LanguageEnum;
using world::LanguageName;

}  // namespace shell
