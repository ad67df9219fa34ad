/*
 * Reads an Ogg Theora file into memory as a list of compressed packets, each with its frame number
 * and keyframe flag. OggPackets unwraps the container, Headers takes the leading packets, and the
 * constructor collects the rest, so the three must run in that order. The headers are kept for the
 * object's whole life because every decoder from NewContext is built from them.
 */
#include "engine/video/theora_file.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "base/files.h"

namespace engine {
namespace {

constexpr unsigned LargestSide = 4096;
// Also keeps frame numbers well within an int, to which they are cast.
constexpr ogg_int64_t MostFrames = 10'000'000;

/// Hands out the packets of an Ogg file's first stream.
class OggPackets {
public:
    explicit OggPackets(const std::string& bytes) {
        const auto size = static_cast<long>(bytes.size());
        // Thrown before anything is allocated, as the destructor does not run for a constructor
        // that throws.
        if (size == 0)
            throw std::runtime_error("it is empty");
        ogg_sync_init(&sync);
        std::memcpy(ogg_sync_buffer(&sync, size), bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, size);
    }
    ~OggPackets() {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    /// The packet's bytes last until the next call.
    std::optional<ogg_packet> Next() {
        ogg_packet packet;
        // Takes a packet if the stream has one, otherwise feeds it another page and tries again.
        // The first page decides which stream is followed.
        while (true) {
            const int found = started ? ogg_stream_packetout(&stream, &packet) : 0;
            if (found > 0)
                return packet;
            // Only a page marked as the last ends the stream properly. Running out of pages
            // without one counts as a file cut short.
            if (found == 0 && started && ogg_stream_eos(&stream))
                return std::nullopt;

            ogg_page page;
            if (found < 0 || ogg_sync_pageout(&sync, &page) != 1) {
                throw std::runtime_error("it is damaged, cut short or not Ogg");
            }
            if (!started)
                ogg_stream_init(&stream, ogg_page_serialno(&page));
            started = true;
            ogg_stream_pagein(&stream, &page);  // refuses the pages of other streams
        }
    }

private:
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool started = false;
};

}  // namespace

struct TheoraFile::Headers {
    Headers() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Headers() {
        // The setup is still null if reading failed early, which th_setup_free accepts.
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    void Read(OggPackets& ogg) {
        // The setup is filled by the last header, so the loop stops just before the first video
        // packet. A result of 0 means video data came too soon, and is refused like an error.
        while (!setup) {
            auto packet = ogg.Next();
            if (!packet || th_decode_headerin(&info, &comment, &setup, &*packet) <= 0) {
                throw std::runtime_error("it is not Theora");
            }
        }
        if (info.frame_width > LargestSide || info.frame_height > LargestSide) {
            throw std::runtime_error("its picture is too large");
        }
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
};

TheoraFile::TheoraFile(const std::filesystem::path& path) : headers(std::make_unique<Headers>()) {
    const auto bytes = base::ReadFile(path);
    if (!bytes)
        throw std::runtime_error("it is missing");
    OggPackets ogg(*bytes);
    headers->Read(ogg);

    // Needed here to turn granule positions into frames; it also makes unusable headers fail at
    // loading.
    const Context context = NewContext();
    // Starting at -1 gives the first packet at least frame 0. If frame 1 is followed by a packet
    // that states 4, the larger of 2 and 4 is taken. Frames thus strictly rise, which the
    // decoder's binary search relies on.
    ogg_int64_t frame = -1;
    while (auto packet = ogg.Next()) {
        // Only the last packet of a page states its frame; the others follow their predecessor.
        frame = std::max(frame + 1, th_granule_frame(context.get(), packet->granulepos));
        if (frame > MostFrames)
            throw std::runtime_error("it is too long");
        // The bytes are copied because the packet's memory lasts only until the next one is read.
        // The keyframe test compares with 1, since -1 stands for a packet without video.
        packets.push_back({.bytes = {packet->packet, packet->packet + packet->bytes},
                           .frame = static_cast<int>(frame),
                           .isKeyframe = th_packet_iskeyframe(&*packet) == 1});
    }
    // FrameCount needs a last packet, and the decoder's search for a keyframe needs the first to
    // be one.
    if (packets.empty() || !packets.front().isKeyframe) {
        throw std::runtime_error("it does not start with a picture");
    }
}

// Defined here, where Headers is complete, as the unique_ptr needs that to delete it.
TheoraFile::~TheoraFile() = default;

TheoraFile::Crop TheoraFile::Picture() const {
    const th_info& info = headers->info;
    return {static_cast<int>(info.pic_x), static_cast<int>(info.pic_y),
            static_cast<int>(info.pic_width), static_cast<int>(info.pic_height)};
}

double TheoraFile::FramesPerSecond() const {
    // The cast avoids integer division: 30000 / 1001 is 29.97, not 29.
    return static_cast<double>(headers->info.fps_numerator) / headers->info.fps_denominator;
}

TheoraFile::Context TheoraFile::NewContext() const {
    Context context(th_decode_alloc(&headers->info, headers->setup), th_decode_free);
    if (!context)
        throw std::runtime_error("its headers are damaged");
    return context;
}

}  // namespace engine
