#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct th_dec_ctx;

namespace engine {

/// An Ogg Theora file split into its packets, which are still compressed.
class TheoraFile {
public:
    struct Packet {
        std::vector<unsigned char> bytes;
        /// The first frame that it shows. Muxers drop packets that only repeat a frame.
        int frame = 0;
        bool isKeyframe = false;
    };

    /// Where the picture lies in the coded frame, whose sides are multiples of 16.
    struct Crop {
        int left = 0, top = 0, width = 0, height = 0;
    };

    using Context = std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)>;

    /// Throws when the file is missing or damaged.
    explicit TheoraFile(const std::filesystem::path& path);
    ~TheoraFile();

    Crop Picture() const;
    double FramesPerSecond() const;
    int FrameCount() const { return packets.back().frame + 1; }

    /// In order of time, starting with a keyframe.
    const std::vector<Packet>& Packets() const { return packets; }
    /// A fresh decoder for those packets.
    Context NewContext() const;

private:
    struct Headers;

    std::unique_ptr<Headers> headers;
    std::vector<Packet> packets;
};

}  // namespace engine
