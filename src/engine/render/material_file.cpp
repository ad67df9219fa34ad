// How a Material is read from data.

#include <cctype>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

// Looks at the first character only, so "-1" and ".5" count as numbers, while "+1" and an empty
// text do not.
bool IsNumber(const Data& data) {
    const std::string& text = data.Text();
    return !text.empty() &&
           (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.');
}

}  // namespace

// Without a "shader" entry, the shader is the one that shares the file's name. That entry is then
// skipped below by its address, and every other one becomes a value.
std::shared_ptr<Material> Material::Load(const ResourceFile& file) {
    const Data data = file.ReadData();
    const Data* shader = data.Find("shader");
    auto material = std::make_shared<Material>(shader ? Read<Asset<Shader>>(*shader)
                                                      : The<Resources>().Load<Shader>(file.name));
    for (const Data& entry : data.Entries()) {
        if (&entry != shader)
            material->ReadEntry(entry);
    }
    return material;
}

// Tells the kind from the text, as data does not state it, and the order of the tests matters:
// numbers, then flags, then a slash for a texture's path; anything else is read as a colour. An
// empty list passes the first test and is stored as no floats, so items[0] exists in the later
// ones.
void Material::ReadEntry(const Data& entry) {
    const std::string& name = entry.Key();
    const auto items = entry.OneOrMany();
    if (std::ranges::all_of(items, IsNumber)) {
        std::vector<float> numbers;
        for (const Data& item : items)
            numbers.push_back(Read<float>(item));
        SetFloats(name, std::move(numbers));
    } else if (items[0].Text() == "true" || items[0].Text() == "false") {
        // A flag is kept as 1 or 0.
        SetInt(name, entry.Bool());
    } else if (items[0].Text().find('/') != std::string::npos) {
        SetTexture(name, Read<Asset<Texture>>(entry));
    } else {
        SetColor(name, Read<Color>(entry));
    }
}

}  // namespace engine
