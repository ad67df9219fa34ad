#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/text/font_face.h"

struct _FcConfig;

namespace engine {

/// The service that finds the fonts installed on this machine, and keeps them open.
class SystemFonts {
public:
    SystemFonts();
    ~SystemFonts();
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;

    /// `family` may carry a style, as in "Lato:bold". Null when it is not installed.
    FontFace* Find(const std::string& family) { return Match(family, true); }
    /// Whatever the system offers in its place; null only when there is no font at all.
    FontFace* FindSubstitute(const std::string& family) { return Match(family, false); }

    /// Opens the faces in `kept` and closes all others, which open again when next asked.
    void CloseAllBut(const std::set<const FontFace*>& kept);
    /// How many faces hold their tables in the font library.
    int OpenFaces() const;

private:
    FontFace* Match(const std::string& family, bool exactly);
    FontFace* Open(const std::string& file, int index);

    _FcConfig* config = nullptr;
    FT_LibraryRec_* library = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
};

}  // namespace engine
