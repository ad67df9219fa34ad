#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/data.h"

namespace engine {

/// A loaded resource, shared by all who asked for it. Empty when it is missing or damaged.
template <typename T>
using Asset = std::shared_ptr<T>;

/// The file behind a resource.
struct ResourceFile {
    std::string name;  // such as "Sprite/Door"
    std::filesystem::path path;

    /// The name with its extension, for messages.
    std::string DisplayName() const { return name + path.extension().string(); }
    std::string ReadBytes() const;
    Data ReadData() const { return Data::ParseFile(path, DisplayName()); }
};

/// A kind of resource names its file extension and loads itself; it throws on a damaged file.
template <typename T>
concept Resource = requires(const ResourceFile& file) {
    T::Extension;
    T::Load(file);
};

/// Finds files in the asset folders by name, and keeps what was loaded from them.
class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    /// Empty when there is no such file. A damaged file is logged, once, and is empty too.
    template <Resource T>
    Asset<T> Load(std::string_view name) {
        const Loader load = [](const ResourceFile& file) -> Asset<void> { return T::Load(file); };
        return std::static_pointer_cast<T>(Load(typeid(T), name, T::Extension, load));
    }

    /// As Load, for a name written in a data file: a missing file is logged against that place.
    template <Resource T>
    Asset<T> LoadNamedBy(const Data& name) {
        if (name.IsNull()) {
            return nullptr;
        }
        Asset<T> asset = Load<T>(name.Text());
        if (!asset) {
            ReportIfMissing(name, T::Extension);
        }
        return asset;
    }

    /// Every T directly in `folder`, by name.
    template <Resource T>
    std::vector<Asset<T>> LoadAll(std::string_view folder) {
        std::vector<Asset<T>> assets;
        for (const std::string& name : List(folder, T::Extension)) {
            if (Asset<T> asset = Load<T>(name)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    /// A name that would lead out of the asset folders finds nothing.
    std::optional<ResourceFile> Find(std::string_view name, std::string_view extension) const;
    /// The sorted names of the resources directly in `folder`, each with the folder before it.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// Frees what only this cache still holds.
    void ReleaseUnused();
    void Clear() { cache.clear(); }

private:
    using Loader = Asset<void> (*)(const ResourceFile&);

    Asset<void> Load(std::type_index type, std::string_view name, std::string_view extension,
                     Loader load);
    void ReportIfMissing(const Data& name, std::string_view extension) const;

    std::vector<std::filesystem::path> folders;
    std::map<std::pair<std::type_index, std::string>, Asset<void>> cache;
};

/// A plain text file as a resource.
struct TextAsset {
    static constexpr std::string_view Extension = ".txt";
    static Asset<TextAsset> Load(const ResourceFile& file);

    std::string text;
};

}  // namespace engine
