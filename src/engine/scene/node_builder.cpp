/*
 * Turns scene and template data into live nodes in stages. Nodes and their own properties are made
 * first, with components attached but unfilled, and their entries gathered in `pending`. Once the
 * tree is complete the fields are read, and after that the components are loaded. A builder serves
 * one build, and its pointers into the data must stay good until the fields are read.
 */
#include "engine/scene/node_builder.h"

#include <fmt/format.h>

#include "engine/scene/node_path.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

// "Collider" names a component and "children" does not. The cast is needed because isupper() is
// undefined for negative values.
bool NamesComponent(const Data& entry) {
    return !entry.Key().empty() && std::isupper(static_cast<unsigned char>(entry.Key()[0]));
}

}  // namespace

void NodeBuilder::BuildScene(const Data& nodes, Node& root) {
    NodeBuilder builder;
    builder.AddChildren(nodes, root);
    builder.ReadFields(root);
    LoadComponents(root);
}

Ref<Node> NodeBuilder::Instantiate(const Template& source, Node& parent,
                                   const std::function<void(Node&)>& prepare) {
    Node& node = parent.CreateChild("");
    // CreateChild() copied the parent's activity, so it is cleared as well. Nodes made below then
    // start inactive, and an "active" entry read on the way wakes nothing.
    node.unborn = true;
    node.activeInScene = false;
    try {
        NodeBuilder builder;
        builder.ApplyTemplate(source, node);
        builder.ReadFields(node);
        if (prepare) {
            // Runs with all fields read but before Load(), so what it sets is there when the
            // components load.
            prepare(node);
        }
    } catch (const std::exception&) {
        node.DestroyNow();
        throw;
    }
    LoadComponents(node);
    node.unborn = false;
    // The first refresh that can find the copy active. Its components are called here, after the
    // whole copy has been loaded.
    node.RefreshActivity();
    return node;
}

void NodeBuilder::AddChildren(const Data& nodes, Node& parent) {
    for (const Data& content : nodes.Items()) {
        Apply(content, parent.CreateChild("Node"));
    }
}

void NodeBuilder::ApplyTemplate(const Template& source, Node& node) {
    // A stack of the templates being applied, against which LoadTemplate() checks for loops. An
    // exception skips the pop, but it ends the builder too.
    openTemplates.push_back(&source);
    Apply(source.Content(), node);
    openTemplates.pop_back();
    // If "Lamp" is built on "Base" and neither gives a name, the node is first called "Base" and
    // then "Lamp". A "name" beside the "template" entry is read later still and wins.
    if (!source.Content().Find("name")) {
        node.SetName(source.Name());
    }
}

void NodeBuilder::Apply(const Data& content, Node& node) {
    // The template goes first, wherever its entry stands, so that the node's own entries override
    // it. Its "children" are added to the template's, not put in their place.
    if (const Data* name = content.Find("template")) {
        ApplyTemplate(*LoadTemplate(*name), node);
    }
    for (const Data& entry : content.Entries()) {
        if (NamesComponent(entry)) {
            ApplyComponent(entry, node);
        } else if (entry.Key() == "children") {
            AddChildren(entry, node);
        } else if (entry.Key() == "overrides") {
            ApplyOverrides(entry, node);
        } else if (entry.Key() != "template") {
            TypeOf<Node>().ReadEntry(&node, entry, {node});
        }
    }
}

void NodeBuilder::ApplyOverrides(const Data& overrides, Node& node) {
    for (const Data& entry : overrides.Entries()) {
        // The leading "./" starts the search at this node, so that a bare key cannot match
        // something above it.
        const Ref<Node> child = FindNode("./" + entry.Key(), node);
        if (!child) {
            entry.Fail(fmt::format("\"{}\" has no such node to override", node.Name()));
        }
        Apply(entry, *child);
    }
}

// If a template gives a component "size" and "mass" and the copy gives "size" alone, the result
// has the copy's "size" and the template's "mass".
void NodeBuilder::ApplyComponent(const Data& entry, Node& node) {
    std::vector<const Data*>& fields = FindOrAddComponent(entry, node).fields;
    for (const Data& field : entry.Entries()) {
        // The template's value is replaced and never read: it may name what this copy lacks.
        const auto earlier = std::ranges::find(fields, field.Key(), &Data::Key);
        if (earlier != fields.end()) {
            *earlier = &field;
        } else {
            fields.push_back(&field);
        }
    }
}

// The result points into the node's vector, so it holds until the next component is added to that
// node.
NodeBuilder::Pending& NodeBuilder::FindOrAddComponent(const Data& entry, Node& node) {
    std::vector<Pending>& ofNode = pending[&node];
    if (const auto made = std::ranges::find(ofNode, entry.Key(), &Pending::key);
        made != ofNode.end()) {
        return *made;
    }
    // "Collider#2" is a second component of the class "Collider".
    const ComponentClass* found =
        ComponentClass::Find(entry.Key().substr(0, entry.Key().find('#')));
    std::unique_ptr<Component> component(found ? found->make() : nullptr);
    if (!component) {
        entry.Fail("unknown component");
    }
    return ofNode.emplace_back(Pending{&node.Attach(std::move(component)), entry.Key()});
}

Asset<Template> NodeBuilder::LoadTemplate(const Data& name) {
    const Asset<Template> source = The<Resources>().Load<Template>(name.Text());
    if (!source) {
        name.Fail(fmt::format("there is no usable template \"{}\"", name.Text()));
    }
    // Only open templates count, so using the same one twice side by side is fine.
    if (std::ranges::find(openTemplates, source.get()) != openTemplates.end()) {
        name.Fail(fmt::format("\"{}\" contains itself", name.Text()));
    }
    // Keeps the template loaded for the builder's lifetime, because `pending` points into its
    // data.
    return usedTemplates.emplace_back(source);
}

void NodeBuilder::ReadFields(Node& top) {
    // Gathered by a walk since `pending` is sorted by address, which differs from run to run. The
    // pointers hold, as adding to a map does not move its other entries.
    std::vector<const Pending*> inSceneOrder;
    top.Walk(Search::All, [&](Node& node) {
        for (const Pending& component : pending[&node]) {
            inSceneOrder.push_back(&component);
        }
        return false;
    });
    for (const Pending* made : inSceneOrder) {
        const Type& type = made->component->GetType();
        void* object = made->component->Described();
        for (const Data* field : made->fields) {
            type.ReadEntry(object, *field, {made->component->GetNode()});
        }
    }
}

void NodeBuilder::LoadComponents(Node& top) {
    for (Component* component : top.ComponentsInTree()) {
        component->Load();
    }
}

}  // namespace engine
