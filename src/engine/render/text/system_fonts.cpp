/*
 * Looks up installed fonts with fontconfig and opens their files with FreeType. Match turns a
 * family name into a file and a face index, and Open keeps what it got for that pair in `faces`,
 * which owns it. A null result is kept too, so the same file is not tried twice.
 */
#include "engine/render/text/system_fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype([](FcPattern* p) { FcPatternDestroy(p); })>;

const FcChar8* AsBytes(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// A face goes by several names, such as "Lato" and "Lato Light".
bool IsOfFamily(FcPattern* face, const std::string& family) {
    // The string belongs to the pattern, so it is compared here and never freed.
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, AsBytes(family)) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

SystemFonts::SystemFonts() : config(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&library);
}

SystemFonts::~SystemFonts() {
    // Members are destroyed only after this body, so without this the faces would outlive the
    // library they were opened with.
    faces.clear();
    FT_Done_FreeType(library);
    if (config != nullptr) {
        FcConfigDestroy(config);
    }
}

FontFace* SystemFonts::Match(const std::string& family, bool exactly) {
    const Pattern wanted(FcNameParse(AsBytes(family)));
    if (!wanted || config == nullptr) {
        return nullptr;
    }
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern found(FcFontMatch(config, wanted.get(), &result));
    FcChar8* file = nullptr;
    // Fontconfig offers the nearest font even when the family is missing, so an exact search
    // checks the name itself. For "Lato:bold" it compares "Lato"; without a colon, substr takes
    // the whole name.
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch ||
        (exactly && !IsOfFamily(found.get(), family.substr(0, family.find(':'))))) {
        return nullptr;
    }
    // Stays 0 when the pattern gives no index.
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return Open(reinterpret_cast<const char*>(file), index);
}

void SystemFonts::CloseAllBut(const std::set<const FontFace*>& kept) {
    for (const auto& [file, face] : faces) {
        if (!face) {
            continue;
        }
        if (kept.contains(face.get())) {
            face->Reopen();
        } else {
            face->Close();
        }
    }
}

int SystemFonts::OpenFaces() const {
    return std::ranges::count_if(
        faces, [](const auto& entry) { return entry.second && entry.second->IsOpen(); });
}

FontFace* SystemFonts::Open(const std::string& file, int index) {
    const auto [entry, isNew] = faces.try_emplace({file, index});
    if (isNew) {
        entry->second = FontFace::Open(library, file, index);
    }
    return entry->second.get();
}

}  // namespace engine
