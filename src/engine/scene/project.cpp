/*
 * Loads the optional project file once and answers from it; without a file or section, Section
 * returns the empty member, so its reference lives as long as the Project.
 */
#include "engine/scene/project.h"

#include <fmt/format.h>

#include "engine/core/services.h"
#include "engine/scene/resources.h"

namespace engine {

Project::Project() {
    if (const auto file = The<Resources>().Find("project", ".yaml")) {
        settings = file->ReadData();
    }
}

const Data& Project::Section(std::string_view name) const {
    const Data* section = settings.Find(name);
    return section ? *section : nothing;
}

int Project::ReadLayer(const Data& layer) const {
    const Data* named = Section("layers").Find(layer.Text());
    // Digits alone need no entry in "layers", while an unnamed "-1" fails here because of its
    // sign.
    if (!named && layer.Text().find_first_not_of("0123456789") != std::string::npos) {
        layer.Fail(fmt::format("unknown layer \"{}\"", layer.Text()));
    }
    const int64_t number = (named ? *named : layer).Integer();
    if (number < 0 || number > 31) {
        layer.Fail("a layer is a number from 0 to 31");
    }
    return static_cast<int>(number);
}

}  // namespace engine
