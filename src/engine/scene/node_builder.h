#pragma once

#include <map>

#include "engine/scene/template.h"

namespace engine {

/// Builds nodes from their data. It makes the whole tree first and reads the components' fields
/// afterwards, so that a field may name any node, and a template's field may be overridden.
class NodeBuilder {
public:
    /// Fills `root`, which is not yet active, from a list of nodes.
    static void BuildScene(const Data& nodes, Node& root);
    static Ref<Node> Instantiate(const Template& source, Node& parent,
                                 const std::function<void(Node&)>& prepare);

private:
    /// A component that has been made, and the entries that will fill it.
    struct Pending {
        Component* component;
        std::string key;
        std::vector<const Data*> fields;
    };

    void AddChildren(const Data& nodes, Node& parent);
    void ApplyTemplate(const Template& source, Node& node);
    void Apply(const Data& content, Node& node);
    void ApplyOverrides(const Data& overrides, Node& node);
    void ApplyComponent(const Data& entry, Node& node);
    Pending& FindOrAddComponent(const Data& entry, Node& node);
    Asset<Template> LoadTemplate(const Data& name);
    void ReadFields(Node& top);
    static void LoadComponents(Node& top);

    std::map<const Node*, std::vector<Pending>> pending;
    std::vector<Asset<Template>> usedTemplates;
    std::vector<const Template*> openTemplates;
};

}  // namespace engine
