#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

struct ResourceFile;

/// A named Ogg Vorbis file. Making one reads nothing, and its sound is only decoded as it plays.
class AudioClip {
public:
    static constexpr std::string_view Extension = ".ogg";
    static std::shared_ptr<AudioClip> Load(const ResourceFile& file);

    explicit AudioClip(std::filesystem::path file);

    /// The file's name without its extension.
    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return file; }

    /// In seconds. A file that cannot be read has length 0, and plays as silence.
    float Length() const;
    /// Reads the length from the file now, unless that was done: it takes as long as a frame's
    /// work, so a player of many clips reads them ahead, off the main thread. Safe on any thread;
    /// a fault waits for Length to report it.
    void ReadLength() const;

    /// Logs an error that names the file, the first time only. Safe on any thread.
    void ReportFault(std::string_view reason) const;

private:
    std::filesystem::path file;
    std::string name;
    mutable std::once_flag lengthRead;
    mutable float length = 0;
    mutable std::string fault;
    mutable std::atomic<bool> reported = false;
};

}  // namespace engine
