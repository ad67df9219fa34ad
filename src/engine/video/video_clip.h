#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TheoraFile;
struct ResourceFile;

/// A named Ogg Theora video, held in memory as it is stored. It has no sound.
class VideoClip {
public:
    static constexpr std::string_view Extension = ".ogv";
    static std::shared_ptr<VideoClip> Load(const ResourceFile& file);

    VideoClip(std::string name, std::shared_ptr<const TheoraFile> file);

    /// The file's name without its extension.
    const std::string& Name() const { return name; }
    int Width() const;
    int Height() const;
    /// In seconds.
    float Length() const;

    const std::shared_ptr<const TheoraFile>& File() const { return file; }

private:
    std::string name;
    std::shared_ptr<const TheoraFile> file;
};

}  // namespace engine
