#include "engine/scene/template.h"

#include "engine/scene/node_builder.h"
#include "engine/scene/scenes.h"

namespace engine {

Asset<Template> Template::Load(const ResourceFile& file) {
    return std::make_shared<Template>(file.path.stem(), file.ReadData());
}

Ref<Node> Template::Instantiate(Ref<Node> parent, const std::function<void(Node&)>& prepare) const {
    return NodeBuilder::Instantiate(*this, parent ? *parent : The<Scenes>().SceneRoot(), prepare);
}

Ref<Node> Template::InstantiateAt(Vec2 position, Ref<Node> parent) const {
    return Instantiate(parent, [position](Node& node) { node.SetPosition(position); });
}

Ref<Node> Instantiate(std::string_view templateName, Ref<Node> parent) {
    const Asset<Template> source = The<Resources>().Load<Template>(templateName);
    if (!source) {
        throw std::runtime_error("there is no template " + std::string(templateName));
    }
    return source->Instantiate(parent);
}

}  // namespace engine
