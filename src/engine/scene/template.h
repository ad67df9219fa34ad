#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/scene/resources.h"

namespace engine {

/// A node with its components and children, written once and made any number of times.
class Template {
public:
    static constexpr std::string_view Extension = ".yaml";
    static Asset<Template> Load(const ResourceFile& file);

    Template(std::string name, Data content) : name(std::move(name)), content(std::move(content)) {}

    /// Makes a copy under `parent`, or at the scene's top level. `prepare` sees it before any
    /// OnLoad or OnCreate. A wrong template throws and leaves nothing behind.
    Ref<Node> Instantiate(Ref<Node> parent = {},
                          const std::function<void(Node&)>& prepare = {}) const;
    /// The same, at a place in the world.
    Ref<Node> InstantiateAt(Vec2 position, Ref<Node> parent = {}) const;

    /// The file's own name, which a copy takes unless the template gives another.
    const std::string& Name() const { return name; }
    const Data& Content() const { return content; }

private:
    std::string name;
    Data content;
};

/// Instantiates the template of that name, such as "Prefab/Brick"; throws when there is none.
Ref<Node> Instantiate(std::string_view templateName, Ref<Node> parent = {});

/// Loads the template of that name and every template that it names, however deep, so that
/// making it while they are held reads no file: parsing takes longer than a frame's work. What is
/// missing is left out.
std::vector<Asset<Template>> LoadWithNamed(std::string_view templateName);

}  // namespace engine
