/*
 * Keeps settings in a map and writes the whole map to the file on each change. The constructor
 * fills the map from the file, lookups copy values out under the mutex, and Set and Remove hold
 * that mutex until Save has returned. `isSaved` records whether the last write succeeded.
 */
#include "base/settings_store.h"

#include <utility>

#include "base/json.h"
#include "base/log.h"

namespace base {

SettingsStore::SettingsStore(std::filesystem::path path, FileCalls& calls)
    : file(std::move(path), FileAccess::OwnerOnly, calls) {
    file.Load([this](std::string_view content) {
        const Json stored = Json::ParseObject(content);
        // Filled apart from `values`, so that an exception halfway through leaves no half-read
        // settings behind.
        decltype(values) loaded;
        for (const auto& [key, value] : stored.AsObject()) {
            loaded.emplace(key, value.AsString());
        }
        values = std::move(loaded);
    });
}

bool SettingsStore::Has(std::string_view key) const {
    return Find(key).has_value();
}

std::optional<std::string> SettingsStore::Find(std::string_view key) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::string SettingsStore::Get(std::string_view key, std::string_view fallback) const {
    return Find(key).value_or(std::string(fallback));
}

void SettingsStore::Set(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new key starts with an empty text, so `isNew` is what gets an empty value saved.
    // `!isSaved` retries a failed write even when nothing changed.
    if (isNew || entry->second != value || !isSaved) {
        entry->second = value;
        Save();
    }
}

void SettingsStore::Remove(std::string_view key) {
    const std::lock_guard lock(mutex);
    if (values.erase(std::string(key)) > 0 || !isSaved) {
        Save();
    }
}

// The caller must hold the mutex, which is not recursive.
void SettingsStore::Save() {
    Json stored = Json::Object();
    for (const auto& [key, value] : values) {
        stored.Set(key, value);
    }
    try {
        file.Save(stored.Dump());
        isSaved = true;
    } catch (const FileError& error) {
        isSaved = false;
        LogError("The settings were not saved. {}", error.what());
    }
}

}  // namespace base
