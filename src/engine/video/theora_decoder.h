#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/video/theora_file.h"

namespace engine {

/// Turns the packets of a Theora file into pictures, in any order but cheapest from first to last.
class TheoraDecoder {
public:
    explicit TheoraDecoder(std::shared_ptr<const TheoraFile> file);
    ~TheoraDecoder();
    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;

    /// How many were made since the program started, and how many live now: each holds a few
    /// pictures of its clip's size, and a new one starts again from a keyframe.
    static int MadeCount();
    static int LiveCount();

    /// Throws on a damaged packet.
    Bitmap PictureAt(int frame);

private:
    void MoveTo(int frame);
    void Decode(const TheoraFile::Packet& packet);
    Bitmap CurrentPicture() const;

    std::shared_ptr<const TheoraFile> file;
    TheoraFile::Context context;
    std::size_t nextPacket = 0;
};

}  // namespace engine
