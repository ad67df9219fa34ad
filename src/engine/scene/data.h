#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a data file. Its text begins with the file and the line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value from a YAML file: nothing, a scalar, a list or a map. It knows where it was written,
/// and every accessor throws a DataError that says so when the value is of another kind.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    Data() = default;
    static Data Scalar(std::string text);
    /// `firstLine` is the line of `fileName` that `yaml` was taken from.
    static Data Parse(std::string_view yaml, std::string fileName, int firstLine = 1);
    static Data ParseFile(const std::filesystem::path& file, std::string displayName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    double Number() const;
    int64_t Integer() const;
    bool Bool() const;

    /// The items of a list; none for nothing.
    std::span<const Data> Items() const;
    /// As Items(), but a lone value counts as a list of one.
    std::span<const Data> OneOrMany() const;
    /// The values of a map in the order written, each with its Key(); none for nothing.
    std::span<const Data> Entries() const;
    const std::string& Key() const { return key; }
    /// The map's value for `name`, or nullptr.
    const Data* Find(std::string_view name) const;
    /// The map's value for `name`, which must be there.
    const Data& At(std::string_view name) const;

    /// Parses more YAML as if it stood where this value does.
    Data ParseHere(std::string_view yaml) const;

    /// "file:line".
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataBuilder;

    Kind kind = Kind::Null;
    int line = 0;
    std::string key;
    std::string text;
    std::vector<Data> children;
    std::shared_ptr<const std::string> file;
};

}  // namespace engine
