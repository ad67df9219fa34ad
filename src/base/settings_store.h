#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/guarded_file.h"

namespace base {

/// The persistent key-value store: texts by key, in one JSON file that only its owner can read.
/// Every change is on disk when its call returns; if writing fails, that is logged and the value
/// lasts for this run. Safe on any thread.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path path, FileCalls& calls = FileCalls::System());

    bool Has(std::string_view key) const;
    std::optional<std::string> Find(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view fallback = "") const;

    void Set(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

private:
    void Save();

    mutable std::mutex mutex;
    GuardedFile file;
    std::map<std::string, std::string, std::less<>> values;
    bool isSaved = true;
};

}  // namespace base
