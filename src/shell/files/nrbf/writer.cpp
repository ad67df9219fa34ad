/*
 * Turns a Graph into bytes, starting from its root, so objects that the root does not lead to are
 * left out. WriteStream emits the header and one library record, then works through a queue:
 * writing an object appends those it refers to, until the queue is empty. WriteMemberObject
 * decides whether a member goes in place or becomes a reference. Ids are handed out during writing
 * and replace the graph's own; three maps remember them, so that queued objects, texts and class
 * declarations are written once and then named by id.
 */
#include "shell/files/nrbf/writer.h"

#include <bit>
#include <deque>
#include <optional>
#include <utility>

#include "shell/files/nrbf/codes.h"

namespace shell::nrbf {
namespace {

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value) {
    if (std::holds_alternative<bool>(value)) {
        return PrimitiveType::Boolean;
    }
    if (std::holds_alternative<std::int32_t>(value)) {
        return PrimitiveType::Int32;
    }
    if (std::holds_alternative<float>(value)) {
        return PrimitiveType::Single;
    }
    return std::nullopt;
}

BinaryType BinaryTypeOf(const ClassName& type) {
    return type.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
}

class Writer {
public:
    explicit Writer(const Graph& graph) : graph(graph) {}

    std::string WriteStream() {
        Byte(RecordType::SerializedStreamHeader);
        for (const std::int32_t field : {RootId, /*header*/ -1, /*major*/ 1, /*minor*/ 0}) {
            Int32(field);
        }
        const Object& root = graph.Follow(graph.root);
        Byte(RecordType::BinaryLibrary);
        Int32(LibraryId);
        // The root must be an instance, as its library is the one declared; every class with a
        // library is written under this id.
        Text(Expect<Instance>(root).type->library);

        objectIds.emplace(&root, RootId);
        for (pending.push_back(&root); !pending.empty(); pending.pop_front()) {
            const Object* object = pending.front();
            if (const auto* array = std::get_if<Array>(object)) {
                WriteArray(*array, objectIds.at(object));
            } else {
                WriteInstance(Expect<Instance>(*object), objectIds.at(object));
            }
        }
        Byte(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    // Keeps the low eight bits, which Int32 and Text rely on.
    void Byte(auto code) { bytes += static_cast<char>(code); }

    void Int32(std::int32_t number) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint32_t>(number) >> shift);
        }
    }

    void Text(std::string_view text) {
        std::size_t size = text.size();
        // 300 becomes AC 02: its low seven bits 0x2C with the top bit set, then 300 >> 7 = 2.
        for (; size > 0x7F; size >>= 7) {
            Byte(size | 0x80);
        }
        Byte(size);
        bytes += text;
    }

    /// The class of the object that a member refers to; nothing for a text.
    std::optional<ClassName> ClassOf(const Value& value) const {
        // Follow throws for a Null, so a graph with null members cannot be written.
        const Object& object = graph.Follow(value);
        if (const auto* instance = std::get_if<Instance>(&object)) {
            return *instance->type;
        }
        if (const auto* array = std::get_if<Array>(&object)) {
            return ClassName{array->itemClass.name + "[]", array->itemClass.library};
        }
        return std::nullopt;
    }

    void WriteClassName(const ClassName& type) {
        Text(type.name);
        if (!type.library.empty()) {
            Int32(LibraryId);
        }
    }

    void WriteMemberTypes(const std::vector<Value>& values) {
        // Two passes, since the stream holds all type codes first and then their details; a text
        // has no details.
        for (const Value& value : values) {
            if (PrimitiveTypeOf(value)) {
                Byte(BinaryType::Primitive);
            } else {
                const std::optional<ClassName> type = ClassOf(value);
                Byte(type ? BinaryTypeOf(*type) : BinaryType::String);
            }
        }
        for (const Value& value : values) {
            if (const auto primitive = PrimitiveTypeOf(value)) {
                Byte(*primitive);
            } else if (const std::optional<ClassName> type = ClassOf(value)) {
                WriteClassName(*type);
            }
        }
    }

    void DeclareClass(const Instance& instance, std::int32_t id) {
        const Class& type = *instance.type;
        Byte(type.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                  : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        Text(type.name);
        Int32(static_cast<std::int32_t>(type.members.size()));
        for (const std::string& member : type.members) {
            Text(member);
        }
        WriteMemberTypes(instance.values);
        if (!type.library.empty()) {
            Int32(LibraryId);
        }
    }

    void WriteInstance(const Instance& instance, std::int32_t id) {
        const Class& type = *instance.type;
        // The members are part of the key because equal names can have different ones: an empty
        // dictionary lacks KeyValuePairs. Value types are not part of it, so instances with equal
        // keys must hold the same kinds of values in the same order as the first, whose types were
        // declared.
        const auto [declaration, isNew] = classIds.try_emplace({type.name, type.members}, id);
        if (isNew) {
            DeclareClass(instance, id);
        } else {
            Byte(RecordType::ClassWithId);
            Int32(id);
            Int32(declaration->second);
        }
        for (const Value& value : instance.values) {
            WriteValue(value);
        }
    }

    void WriteArray(const Array& array, std::int32_t id) {
        Byte(RecordType::BinaryArray);
        Int32(id);
        Byte(SingleArray);
        Int32(/*rank*/ 1);
        Int32(static_cast<std::int32_t>(array.items.size()));
        Byte(BinaryTypeOf(array.itemClass));
        WriteClassName(array.itemClass);
        for (const Value& item : array.items) {
            WriteValue(item);
        }
    }

    void WriteValue(const Value& value) {
        if (const auto* flag = std::get_if<bool>(&value)) {
            Byte(*flag);
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            Int32(*number);
        } else if (const auto* single = std::get_if<float>(&value)) {
            Int32(std::bit_cast<std::int32_t>(*single));
        } else {
            WriteMemberObject(graph.Follow(value));
        }
    }

    // A text is written in place at its first use, an inline instance at each use, and anything
    // else as a reference, with the object itself queued.
    void WriteMemberObject(const Object& object) {
        const auto* instance = std::get_if<Instance>(&object);
        if (const auto* text = std::get_if<std::string>(&object)) {
            WriteString(*text);
        } else if (instance != nullptr && instance->isInline) {
            // Negative ids mark objects that nothing refers to.
            WriteInstance(*instance, -nextId++);
        } else {
            // Objects are told apart by address, which holds because the graph is not changed
            // while it is written. The id is stored before the object is written, so a cycle of
            // queued objects ends in a reference.
            const auto [entry, isNew] = objectIds.try_emplace(&object, nextId);
            if (isNew) {
                ++nextId;
                pending.push_back(&object);
            }
            WriteReference(entry->second);
        }
    }

    void WriteString(const std::string& text) {
        // Keyed by content, so equal texts from different objects share one record. The map takes
        // nextId before it advances, so it holds the same id as the record.
        const auto [entry, isNew] = stringIds.try_emplace(text, nextId);
        if (isNew) {
            Byte(RecordType::BinaryObjectString);
            Int32(nextId++);
            Text(text);
        } else {
            WriteReference(entry->second);
        }
    }

    void WriteReference(std::int32_t id) {
        Byte(RecordType::MemberReference);
        Int32(id);
    }

    const Graph& graph;
    std::string bytes;
    // 1 and 2 belong to the root and the library.
    std::int32_t nextId = LibraryId + 1;
    std::deque<const Object*> pending;
    std::map<const Object*, std::int32_t> objectIds;
    std::map<std::string, std::int32_t> stringIds;
    std::map<std::pair<std::string, std::vector<std::string>>, std::int32_t> classIds;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).WriteStream();
}

}  // namespace shell::nrbf
