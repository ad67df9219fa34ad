#pragma once

#include <algorithm>
#include <vector>

#include "shell/ui/language.h"

namespace shell {

/// The first entry of a per-language list that is for `language`, or nullptr.
template <typename Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, LanguageEnum language) {
    const auto found = std::ranges::find(entries, language, &Entry::language);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace shell
