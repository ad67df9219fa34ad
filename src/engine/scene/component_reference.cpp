/*
 * Builds a Markdown page from the registered component classes. For each class it makes a
 * throwaway instance where possible, walks the class and its bases up to but not including
 * Component, and writes a table of values followed by a line of operations. Defaults are read from
 * that instance, so each base's members need the object's address as that base expects it.
 */
#include "engine/scene/component_reference.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

/// A fresh object of a component class, when it can be made outside a scene.
std::unique_ptr<Component> TryMake(const ComponentClass& componentClass) {
    // A constructor that throws a standard exception costs the page just the defaults: the class
    // is still listed, with that column blank.
    try {
        return std::unique_ptr<Component>(componentClass.make());
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A member `speed` with the alias `pace` gives "`speed`, also `pace`".
std::string Names(const Member& member) {
    std::string names = fmt::format("`{}`", member.name);
    for (const std::string& alias : member.aliases) {
        names += fmt::format(", also `{}`", alias);
    }
    return names;
}

// A member that is not read-only can be written, so what remains to ask is whether it can be read
// too.
std::string_view Access(const Member& member) {
    if (member.arity == Member::ReadOnly) {
        return "read";
    }
    return member.CanRead() ? "read, write" : "write";
}

// Blank means that no default is known, while "empty" means that the default is known and prints
// as no text. Members that do not print a stored value are left out, so no getter function runs on
// an instance that stands outside a scene.
std::string Default(const Member& member, void* object) {
    if (object == nullptr || !member.PrintsStoredValue()) {
        return "";
    }
    try {
        const std::string value = member.Print(object).value_or("");
        return value.empty() ? "empty" : fmt::format("`{}`", value);
    } catch (const std::exception&) {
        return "";
    }
}

/// The rows of one class's own values, `object` being an instance as they expect it or null.
void WriteValues(std::string& page, const Type& type, void* object, std::string_view from) {
    // Inherited members are not among these; the caller passes each base in turn, with its name as
    // `from`, which then follows the member's name in brackets.
    for (const auto& member : type.OwnMembers()) {
        if (member->IsOperation()) {
            continue;
        }
        const std::string origin = from.empty() ? "" : fmt::format(" ({})", from);
        page +=
            fmt::format("| {}{} | {} | {} | {} | {} |\n", Names(*member), origin, Access(*member),
                        member->Signature(), Default(*member, object), member->limits.Describe());
    }
}

void AddOperations(std::vector<std::string>& operations, const Type& type, std::string_view from) {
    for (const auto& member : type.OwnMembers()) {
        if (member->IsOperation()) {
            const std::string origin = from.empty() ? "" : fmt::format(" ({})", from);
            operations.push_back(
                fmt::format("`{}({})`{}", member->name, member->Signature(), origin));
        }
    }
}

/// The bases between a class and Component, nearest first, with the object as each expects it.
std::vector<std::pair<const Type*, void*>> Bases(const Type& type, void* object) {
    // For a class C derived from B, B from A and A from Component, the result is B, then A. The
    // loop ends before Component, whose `enabled` the page's introduction covers for all classes.
    std::vector<std::pair<const Type*, void*>> bases;
    const Type* current = &type;
    while (current->Base() != nullptr && current->Base() != &TypeOf<Component>()) {
        // Converted before `current` moves on, since ToBase belongs to the derived side of the
        // step. A base can lie at another address than the whole object, so the same pointer must
        // not be used for both. Null stays null.
        object = object != nullptr ? current->ToBase(object) : nullptr;
        current = current->Base();
        bases.emplace_back(current, object);
    }
    return bases;
}

void WriteComponent(std::string& page, std::string_view name, const ComponentClass& found) {
    const Type& type = found.type();
    // Owns the object that `object` and the pointers in `bases` refer to, so it has to live until
    // the last row is written.
    const std::unique_ptr<Component> instance = TryMake(found);
    void* object = instance ? instance->Described() : nullptr;
    const auto bases = Bases(type, object);

    page += fmt::format("\n## {}\n\n", name);
    page += "| Name | Access | Value | Default | Accepts |\n|---|---|---|---|---|\n";
    WriteValues(page, type, object, "");
    for (const auto& [base, baseObject] : bases) {
        WriteValues(page, *base, baseObject, base->Name());
    }
    // Collected before anything is written, so that a class without operations gets no such line.
    std::vector<std::string> operations;
    AddOperations(operations, type, "");
    for (const auto& [base, ignored] : bases) {
        AddOperations(operations, *base, base->Name());
    }
    if (!operations.empty()) {
        page += fmt::format("\nOperations: {}.\n", fmt::join(operations, ", "));
    }
}

}  // namespace

std::string WriteComponentReference() {
    std::string page =
        "# Components\n\n"
        "What scene files and templates may set and call on each component, written from the "
        "components' own descriptions by `tools/component-reference`; a test fails when this "
        "page is out of date. Every component also has the flag `enabled`. A value outside what "
        "a field accepts is an error with its file and line, as an unknown field is. A name "
        "followed by a class in brackets is inherited from that class.\n";
    for (const std::string& name : ComponentClass::Names()) {
        WriteComponent(page, name, *ComponentClass::Find(name));
    }
    return page;
}

}  // namespace engine
