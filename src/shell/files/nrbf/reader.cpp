/*
 * Parses a byte stream into a Graph and throws FormatError for input it does not support. Input
 * consumes the bytes from the front and checks each step against what is left; Reader works on top
 * of it, one record at a time. ReadStream takes the header, then top-level objects until the end
 * record, while nested objects come in through ReadInstance, ReadArray and ReadValue, which lead
 * back to ReadObject. Libraries and class layouts are remembered by id as they pass, so a record
 * can use only those declared before it.
 */
#include "shell/files/nrbf/reader.h"

#include <bit>
#include <optional>
#include <utility>

#include "base/text.h"
#include "shell/files/nrbf/codes.h"

namespace shell::nrbf {
namespace {

void Require(bool condition, const char* otherwise) {
    if (!condition) {
        throw FormatError(otherwise);
    }
}

/// The format's basic encodings, read from bytes that may end anywhere.
class Input {
public:
    explicit Input(std::string_view bytes) : rest(bytes) {}

    template <typename T = std::uint8_t>
    T Byte() {
        // Goes through uint8_t because char may be signed: 0x80 would otherwise widen to
        // 0xFFFFFF80 and spoil the higher bytes of Int32.
        return static_cast<T>(static_cast<std::uint8_t>(Take(1)[0]));
    }

    std::int32_t Int32() {
        std::uint32_t bits = 0;
        // Lowest byte first: 01 02 00 00 reads as 513.
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= Byte<std::uint32_t>() << shift;
        }
        return static_cast<std::int32_t>(bits);
    }

    std::size_t Count(std::size_t limit) {
        const std::int32_t count = Int32();
        // cmp_less_equal compares by true value, so -1 would pass as below the limit; hence the
        // separate sign check.
        Require(count >= 0 && std::cmp_less_equal(count, limit), "a count is out of range");
        return count;
    }

    std::string Text() {
        std::size_t size = 0;
        bool continues = true;
        // The length comes in groups of seven bits, lowest first, and a set top bit announces
        // another byte: AC 02 gives 0x2C + (2 << 7) = 300.
        for (int shift = 0; continues; shift += 7) {
            const auto byte = Byte<std::size_t>();
            size |= (byte & 0x7F) << shift;
            continues = (byte & 0x80) != 0;
            // The fifth byte has shift 28 and a sixth is refused, so a run of set top bits cannot
            // go on shifting.
            Require(shift <= 28 && size <= MaxTextSize, "a text is too long");
        }
        const std::string_view text = Take(size);
        Require(base::IsValidUtf8(text), "a text is not UTF-8");
        return std::string(text);
    }

    Value Primitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Byte() != 0;
            case PrimitiveType::Int32:
                return Int32();
            case PrimitiveType::Single:
                return std::bit_cast<float>(Int32());
        }
        throw FormatError("a primitive type is not supported");
    }

private:
    std::string_view Take(std::size_t size) {
        Require(size <= rest.size(), "the stream ends early");
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::string_view rest;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : input(bytes) {}

    Graph ReadStream() {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
            ReadObject(type, 0);
        }
        // graph is a member, so without the move it would be copied; the Reader is spent
        // afterwards.
        return std::move(graph);
    }

private:
    /// How a member or an item is stored: as a bare primitive, or else as a record.
    struct Slot {
        // Set for bare primitives only; when empty, a record with its own type byte follows.
        std::optional<PrimitiveType> primitive;
        ClassName type;
    };

    struct Layout {
        std::shared_ptr<const Class> type;
        std::vector<std::optional<PrimitiveType>> primitives;
    };

    void ReadHeader() {
        Require(input.Byte<RecordType>() == RecordType::SerializedStreamHeader, "no stream header");
        // Only noted here: the root's object comes later, and if it never does, Follow throws when
        // the root is used.
        graph.root.id = input.Int32();
        input.Int32();  // The header id matters to remote calls only.
        const std::int32_t major = input.Int32();
        const std::int32_t minor = input.Int32();
        Require(major == 1 && minor == 0, "the format's version is unknown");
    }

    /// A library record may stand before any other record.
    RecordType NextRecord() {
        auto type = input.Byte<RecordType>();
        // Declarations are consumed here, so callers never see a BinaryLibrary record.
        while (type == RecordType::BinaryLibrary) {
            const std::int32_t id = input.Int32();
            std::string name = input.Text();
            Require(!name.empty() && name.size() <= MaxLibraryNameSize, "a library name is wrong");
            Require(libraries.emplace(id, std::move(name)).second, "two libraries share an id");
            type = input.Byte<RecordType>();
        }
        return type;
    }

    const std::string& ReadLibraryId() {
        const auto found = libraries.find(input.Int32());
        Require(found != libraries.end(), "a library is not declared");
        return found->second;
    }

    // Reads what belongs to a type code: nothing for String and Object, a name for SystemClass, a
    // name and a library id for Class.
    Slot ReadSlot(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive:
                return {.primitive = input.Byte<PrimitiveType>()};
            case BinaryType::String:
            case BinaryType::Object:
                return {};
            case BinaryType::SystemClass:
                return {.type = {input.Text()}};
            case BinaryType::Class: {
                std::string name = input.Text();
                return {.type = {std::move(name), ReadLibraryId()}};
            }
        }
        throw FormatError("a member type is not supported");
    }

    Reference ReadObject(RecordType type, int depth) {
        // Top-level objects have depth 0, so with a MaxDepth of 16 an object at depth 17 is
        // refused, which bounds the recursion.
        Require(depth <= MaxDepth, "objects are nested too deeply");
        const std::int32_t id = input.Int32();
        switch (type) {
            case RecordType::BinaryObjectString:
                graph.Add(id, input.Text());
                break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
                // The object is added after its members are read, so nested ones enter the graph
                // first. The layout reference stays valid meanwhile, although nested classes add
                // to layouts, because std::map does not move its entries.
                graph.Add(id, ReadInstance(ReadLayout(id, type), depth));
                break;
            case RecordType::ClassWithId:
                // A second id follows here, that of the object whose record declared the class.
                graph.Add(id, ReadInstance(ReadLayoutId(), depth));
                break;
            case RecordType::BinaryArray:
                graph.Add(id, ReadArray(depth));
                break;
            default:
                throw FormatError("a record type is not supported");
        }
        return {id};
    }

    const Layout& ReadLayout(std::int32_t id, RecordType record) {
        auto type = std::make_shared<Class>();
        type->name = input.Text();
        type->members.resize(input.Count(MaxMembers));
        for (std::string& member : type->members) {
            member = input.Text();
        }
        std::vector<BinaryType> binaryTypes(type->members.size());
        // All type codes stand before the first code's extra data, so they are collected before
        // ReadSlot is called.
        for (BinaryType& binaryType : binaryTypes) {
            binaryType = input.Byte<BinaryType>();
        }
        Layout layout{.type = type};
        // Only the primitive kind is kept; the class names of members are read to move past them,
        // though an undeclared library still throws.
        for (const BinaryType binaryType : binaryTypes) {
            layout.primitives.push_back(ReadSlot(binaryType).primitive);
        }
        // The library id comes after the member types. layout.type points to the same Class, so
        // the name set here reaches it.
        if (record == RecordType::ClassWithMembersAndTypes) {
            type->library = ReadLibraryId();
        }
        const auto [entry, isNew] = layouts.emplace(id, std::move(layout));
        Require(isNew, "two classes share an id");
        return entry->second;
    }

    const Layout& ReadLayoutId() {
        const auto found = layouts.find(input.Int32());
        Require(found != layouts.end(), "a class is not declared");
        return found->second;
    }

    Instance ReadInstance(const Layout& layout, int depth) {
        Spend(layout.primitives.size());
        Instance instance{.type = layout.type};
        for (const std::optional<PrimitiveType>& primitive : layout.primitives) {
            instance.values.push_back(primitive ? input.Primitive(*primitive)
                                                : ReadValue(NextRecord(), depth));
        }
        return instance;
    }

    Array ReadArray(int depth) {
        Require(input.Byte() == SingleArray && input.Int32() == 1, "an array is not a plain list");
        const std::size_t length = input.Count(MaxArrayLength);
        // Charged in full up front, since one null run of five bytes can fill 4096 items. 24 such
        // arrays alone make 98304 values and pass; a 25th brings 102400 and throws.
        Spend(length);
        const Slot slot = ReadSlot(input.Byte<BinaryType>());
        Require(!slot.primitive, "arrays of primitives are not supported");

        Array array{.itemClass = slot.type};
        while (array.items.size() < length) {
            const RecordType type = NextRecord();
            if (type == RecordType::ObjectNullMultiple256) {
                // resize adds default Values, which are Null, the variant's first alternative.
                array.items.resize(array.items.size() + input.Byte());
            } else if (type == RecordType::ObjectNullMultiple) {
                array.items.resize(array.items.size() + input.Count(length));
            } else {
                array.items.push_back(ReadValue(type, depth));
            }
        }
        // A null run may overshoot: 3 items of 5 followed by a run of 4 make 7.
        Require(array.items.size() == length, "an array overflows its length");
        return array;
    }

    Value ReadValue(RecordType type, int depth) {
        switch (type) {
            case RecordType::ObjectNull:
                return Null();
            case RecordType::MemberReference:
                return Reference{input.Int32()};
            case RecordType::MemberPrimitiveTyped:
                return input.Primitive(input.Byte<PrimitiveType>());
            default:
                // Any other record is taken as an object stored in place; its owner gets a
                // Reference to it, just as if it stood elsewhere.
                return ReadObject(type, depth + 1);
        }
    }

    /// A few bytes can announce many values, so the stream's size alone does not bound memory.
    void Spend(std::size_t count) {
        valueCount += count;
        Require(valueCount <= MaxValues, "the stream holds too many values");
    }

    /// Every class keeps a copy of its library's name.
    static constexpr std::size_t MaxLibraryNameSize = 256;

    Input input;
    Graph graph;
    std::map<std::int32_t, std::string> libraries;
    std::map<std::int32_t, Layout> layouts;
    std::size_t valueCount = 0;
};

}  // namespace

Graph Read(std::string_view bytes) {
    Require(bytes.size() <= MaxStreamSize, "the stream is too large");
    return Reader(bytes).ReadStream();
}

}  // namespace shell::nrbf
