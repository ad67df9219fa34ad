/*
 * Builds graph objects member by member and checks the class of those that are read back. An
 * InstanceBuilder gathers names and values in step and is then moved into the graph, which hands
 * out the reference that an owner stores, so inner objects are added before outer ones.
 * AddDictionary and ReadDictionary are a pair: they must agree on the member names and on a
 * HashSize of 0 meaning that no pairs are stored.
 */
#include "shell/files/nrbf/mapping.h"

#include <utility>

namespace shell::nrbf {
namespace {

constexpr std::string_view Generic = "System.Collections.Generic.";

bool IsOddPrime(int odd) {
    for (int divisor = 3; divisor * divisor <= odd; divisor += 2) {
        if (odd % divisor == 0) {
            return false;
        }
    }
    return true;
}

/// The size that a hash table reaches while `count` entries are added: 3, 7, 17, ...
int HashSizeFor(int count) {
    int size = count == 0 ? 0 : 3;
    while (size < count) {
        // Doubles and then climbs to a prime: for 8 entries, 3 becomes 7, then 15, which 3
        // divides, and so 17.
        size = 2 * size + 1;
        while (!IsOddPrime(size)) {
            size += 2;
        }
    }
    return size;
}

const Instance& FollowToGeneric(const Graph& graph, const Value& value, std::string_view name) {
    const auto& instance = Expect<Instance>(graph.Follow(value));
    // The type arguments carry versions of the runtime that wrote them, so they are not compared.
    if (!instance.type->name.starts_with(fmt::format("{}{}[", Generic, name))) {
        throw FormatError(fmt::format("a {} was expected", name));
    }
    return instance;
}

}  // namespace

// The instance shares the Class object that type points to, so names that With adds later show up
// in it too.
InstanceBuilder::InstanceBuilder(std::string_view name, std::string_view library, bool isInline)
    : type(std::make_shared<Class>()), instance{.type = type, .isInline = isInline} {
    type->name = name;
    type->library = library;
}

InstanceBuilder& InstanceBuilder::With(std::string_view member, Value value) {
    type->members.emplace_back(member);
    instance.values.push_back(value);
    return *this;
}

// Moves the instance out, so a builder serves for one object.
Reference InstanceBuilder::AddTo(Graph& graph) {
    return graph.Add(std::move(instance));
}

const Instance& FollowToClass(const Graph& graph, const Value& value, std::string_view name) {
    const auto& instance = Expect<Instance>(graph.Follow(value));
    if (instance.type->name != name || instance.type->library != GameLibrary) {
        throw FormatError(fmt::format("the game's {} was expected", name));
    }
    return instance;
}

Reference AddDictionary(Graph& graph, std::string_view keyType, std::string_view valueType,
                        const std::vector<DictionaryEntry>& entries) {
    const std::string arguments = fmt::format("[[{}],[{}]]", keyType, valueType);
    const std::string comparer = fmt::format("{}GenericEqualityComparer`1[[{}]]", Generic, keyType);
    const auto count = static_cast<std::int32_t>(entries.size());

    InstanceBuilder dictionary(fmt::format("{}Dictionary`2{}", Generic, arguments), "", false);
    dictionary.With("Version", count)
        .With("Comparer", InstanceBuilder(comparer, "", false).AddTo(graph))
        .With("HashSize", HashSizeFor(count));
    // An empty dictionary gets no KeyValuePairs member at all, which makes its member list differ
    // from a filled one's.
    if (count > 0) {
        Array pairs{.itemClass = {fmt::format("{}KeyValuePair`2{}", Generic, arguments)}};
        for (const DictionaryEntry& entry : entries) {
            // Inline, so the writer puts each pair inside the array instead of referring to it.
            pairs.items.emplace_back(InstanceBuilder(pairs.itemClass.name, "", /*isInline=*/true)
                                         .With("key", entry.key)
                                         .With("value", entry.value)
                                         .AddTo(graph));
        }
        dictionary.With("KeyValuePairs", graph.Add(std::move(pairs)));
    }
    return dictionary.AddTo(graph);
}

std::vector<DictionaryEntry> ReadDictionary(const Graph& graph, const Value& value) {
    const Instance& dictionary = FollowToGeneric(graph, value, "Dictionary`2");
    std::vector<DictionaryEntry> entries;
    // The pairs are looked up for a non-zero size only, since following the Null of an absent
    // member would throw.
    if (Expect<std::int32_t>(dictionary.Member("HashSize")) != 0) {
        const Object& pairs = graph.Follow(dictionary.Member("KeyValuePairs"));
        for (const Value& item : Expect<Array>(pairs).items) {
            const Instance& pair = FollowToGeneric(graph, item, "KeyValuePair`2");
            entries.push_back({pair.Member("key"), pair.Member("value")});
        }
    }
    return entries;
}

}  // namespace shell::nrbf
