/*
 * Resolves resource names to files in the asset folders and caches what is loaded by type and
 * name. Load asks the cache, then Find, then the type's own loader, and turns an exception into a
 * log message and an empty result.
 */
#include "engine/scene/resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "base/log.h"

namespace engine {
namespace {

// Compares whole parts of the path, so "a/../b" is refused and "a..b" is not. An absolute name
// must be refused because joining it to a folder would discard the folder.
bool StaysInside(const std::filesystem::path& name) {
    return !name.empty() && name.is_relative() &&
           std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

std::string ResourceFile::ReadBytes() const {
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        throw std::runtime_error("cannot be read");
    }
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return std::move(bytes).str();
}

std::optional<ResourceFile> Resources::Find(std::string_view name,
                                            std::string_view extension) const {
    if (!StaysInside(name)) {
        return std::nullopt;
    }
    // Earlier folders win: a file in the first hides one of the same name in the next.
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path path = folder / name;
        // Appends to the name, where replace_extension would cut "v1.2" down to "v1".
        path += extension;
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
            return ResourceFile{std::string(name), std::move(path)};
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::string_view extension) const {
    std::set<std::string> names;
    for (const std::filesystem::path& root : folders) {
        std::error_code ignored;
        // With an error code, a folder that does not exist yields no entries instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() == extension) {
                names.insert(folder / entry.path().stem());
            }
        }
    }
    return {names.begin(), names.end()};
}

void Resources::ReleaseUnused() {
    // Freeing one resource can leave another unused, as a material does its texture.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // An empty entry has a use count of 0, not 1, so failed loads survive this and are not tried
    // and logged again until Clear.
    while (std::erase_if(cache, isUnused) > 0) {
    }
}

Asset<void> Resources::Load(std::type_index type, std::string_view name, std::string_view extension,
                            Loader load) {
    const std::pair key(type, std::string(name));
    if (const auto known = cache.find(key); known != cache.end()) {
        return known->second;
    }
    const std::optional<ResourceFile> file = Find(name, extension);
    // A missing file is not cached, so one that appears later is still found.
    if (!file) {
        return nullptr;
    }
    // The empty entry stays if loading fails, and ends the loop if the file leads back to itself.
    cache[key] = nullptr;
    try {
        Asset<void> asset = load(*file);
        return cache[key] = std::move(asset);
    } catch (const DataError& error) {
        base::LogError("{}", error.what());
    } catch (const std::exception& error) {
        base::LogError("{}: {}", file->DisplayName(), error.what());
    }
    return nullptr;
}

void Resources::ReportIfMissing(const Data& name, std::string_view extension) const {
    // A damaged file passes this test, as Load has already logged it.
    if (!Find(name.Text(), extension)) {
        base::LogError("{}: there is no file {}{}", name.Location(), name.Text(), extension);
    }
}

Asset<TextAsset> TextAsset::Load(const ResourceFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.ReadBytes()});
}

}  // namespace engine
