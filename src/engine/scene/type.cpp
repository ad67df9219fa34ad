/*
 * Looks up members by name for data to set or call, and keeps the registry of component classes. A
 * Type searches its own members first and then its base's, converting the object pointer at each
 * step up. Reading a map of entries goes through the same search, one entry at a time.
 */
#include "engine/scene/type.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/errors.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentClass, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentClass> byCppType;
};

Registry& Classes() {
    // Built on first use, so classes can register during static initialisation in whatever order
    // their source files run.
    static Registry registry;
    return registry;
}

}  // namespace

bool Member::IsCalled(std::string_view text) const {
    return name == text || std::ranges::find(aliases, text) != aliases.end();
}

Type::Type(const std::type_info& cppType) : name(TypeName(cppType)) {}

bool Type::IsA(const Type& other) const {
    // Types are compared by address, which relies on each class having a single Type object.
    return this == &other || (base != nullptr && base->IsA(other));
}

BoundMember Type::Find(void* object, std::string_view memberName, std::optional<int> arity) const {
    for (const auto& member : members) {
        if (member->IsCalled(memberName) && (!arity || member->arity == *arity)) {
            return {member.get(), object};
        }
    }
    // A base part may lie at another address within the object, so the pointer is cast before the
    // base's members see it. A derived member hides a base's of the same name, unless the
    // requested arity rules it out.
    return base ? base->Find(toBase(object), memberName, arity) : BoundMember{};
}

void Type::ReadEntry(void* object, const Data& entry, const ReadContext& context) const {
    // An entry supplies one argument, so a read-only member, with arity -1, is reported as no such
    // field.
    const BoundMember found = Find(object, entry.Key(), 1);
    if (!found) {
        entry.Fail(fmt::format("{} has no such field", name));
    }
    try {
        found.member->Apply(found.object, {&entry, 1}, context);
    } catch (const DataError&) {
        // A DataError passes unchanged; other exceptions, such as those from a limit check, are
        // reported against this entry.
        throw;
    } catch (const std::exception& error) {
        entry.Fail(error.what());
    }
}

void Type::ReadEntries(void* object, const Data& map, const ReadContext& context) const {
    for (const Data& entry : map.Entries()) {
        ReadEntry(object, entry, context);
    }
}

void Type::Add(Member* owned) {
    // Ownership is taken before the check, so the member is freed if that throws.
    std::unique_ptr<Member> added(owned);
    CheckNameIsFree(added->name, added->arity);
    members.push_back(std::move(added));
}

void Type::CheckNameIsFree(std::string_view memberName, int arity) const {
    for (const auto& member : members) {
        // Aliases of earlier members count too, while one name may serve several arities: move
        // with 1 argument and move with 2 can stand side by side.
        if (member->arity == arity && member->IsCalled(memberName)) {
            throw std::logic_error(fmt::format("{} names {} twice", name, memberName));
        }
    }
}

void Type::SetBase(const Type& type, void* (*cast)(void*)) {
    base = &type;
    toBase = cast;
}

bool ComponentClass::Register(std::string_view name, ComponentClass added) {
    if (!Classes().byName.emplace(name, added).second) {
        throw std::logic_error(fmt::format("two components are registered as {}", name));
    }
    // The first registration of a C++ class stays if it is registered again under another name.
    Classes().byCppType.emplace(*added.cppType, added);
    return true;
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
    const auto found = Classes().byName.find(name);
    // Map nodes do not move when others are added, so callers may keep this pointer.
    return found != Classes().byName.end() ? &found->second : nullptr;
}

const ComponentClass* ComponentClass::Find(const std::type_info& cppType) {
    const auto found = Classes().byCppType.find(cppType);
    return found != Classes().byCppType.end() ? &found->second : nullptr;
}

std::vector<std::string> ComponentClass::Names() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, ignored] : Classes().byName) {
        names.push_back(name);
    }
    return names;
}

}  // namespace engine
