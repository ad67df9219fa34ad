/*
 * Loads templates as assets and makes nodes from them, leaving the building to NodeBuilder.
 * Loading ahead follows the names inside each template's content and gathers the assets in one
 * list, which keeps them held for the caller.
 */
#include "engine/scene/template.h"

#include "engine/scene/node_builder.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

void CollectNamed(const Data& content, std::vector<std::string>& names) {
    if (content.IsMap()) {
        for (const Data& entry : content.Entries()) {
            // Only a plain value under this key is a name; a map or list there is searched like
            // other content.
            if (entry.Key() == "template" && entry.IsScalar()) {
                names.push_back(entry.Text());
            } else {
                CollectNamed(entry, names);
            }
        }
    } else if (content.IsList()) {
        for (const Data& item : content.Items()) {
            CollectNamed(item, names);
        }
    }
}

void LoadWithNamed(std::string_view name, std::vector<Asset<Template>>& loaded) {
    Asset<Template> source = The<Resources>().Load<Template>(name);
    // Templates already listed end the recursion. If A names B and B names A, the second visit to
    // A returns here, which works because each is added before its inner names are followed.
    if (!source || std::ranges::find(loaded, source) != loaded.end()) {
        return;
    }
    loaded.push_back(source);
    std::vector<std::string> named;
    CollectNamed(source->Content(), named);
    for (const std::string& inner : named) {
        LoadWithNamed(inner, loaded);
    }
}

}  // namespace

Asset<Template> Template::Load(const ResourceFile& file) {
    return std::make_shared<Template>(file.path.stem(), file.ReadData());
}

Ref<Node> Template::Instantiate(Ref<Node> parent, const std::function<void(Node&)>& prepare) const {
    // An absent parent means the root of the running scene, not the persistent nodes.
    return NodeBuilder::Instantiate(*this, parent ? *parent : The<Scenes>().SceneRoot(), prepare);
}

Ref<Node> Template::InstantiateAt(Vec2 position, Ref<Node> parent) const {
    return Instantiate(parent, [position](Node& node) { node.SetPosition(position); });
}

Ref<Node> Instantiate(std::string_view templateName, Ref<Node> parent) {
    const Asset<Template> source = The<Resources>().Load<Template>(templateName);
    // Unlike the preloading below, a missing template is an error here.
    if (!source) {
        throw std::runtime_error("there is no template " + std::string(templateName));
    }
    return source->Instantiate(parent);
}

std::vector<Asset<Template>> LoadWithNamed(std::string_view templateName) {
    std::vector<Asset<Template>> loaded;
    // The list begins with the named template itself and stays empty if that cannot be loaded.
    LoadWithNamed(templateName, loaded);
    return loaded;
}

}  // namespace engine
