/*
 * Decodes the picture shown at a given frame by feeding packets to libtheora and converting its
 * planes to RGB. The decoder keeps its place between calls, so asking for frames in rising order
 * decodes each packet once, while going back restarts at a keyframe.
 */
#include "engine/video/theora_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

std::uint8_t ToChannel(int fixedPoint) {
    // The clamp is needed: a luma of 255 with neutral colour gives 278, and a luma of 0 gives -19.
    return static_cast<std::uint8_t>(std::clamp(fixedPoint >> 8, 0, 255));
}

/// Rec. 601 with its limited range, in 24.8 fixed point.
Pixel ToPixel(int luma, int blue, int red) {
    // The 128 is half a unit, for rounding. Luma 16 comes out as 0 and 235 as 255.
    const int y = 298 * (luma - 16) + 128;
    const int u = blue - 128;
    const int v = red - 128;
    return {ToChannel(y + 409 * v), ToChannel(y - 100 * u - 208 * v), ToChannel(y + 516 * u), 255};
}

const unsigned char* Row(const th_img_plane& plane, int y) {
    // Rows are stride bytes apart, which can differ from the plane's width.
    return plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
}

std::atomic<int> made = 0;
std::atomic<int> live = 0;

}  // namespace

TheoraDecoder::TheoraDecoder(std::shared_ptr<const TheoraFile> source)
    : file(std::move(source)), context(file->NewContext()) {
    // Reached only once the context exists. If making it throws, the destructor does not run
    // either, so the counts still agree.
    ++made;
    ++live;
}

TheoraDecoder::~TheoraDecoder() {
    --live;
}

int TheoraDecoder::MadeCount() {
    return made;
}

int TheoraDecoder::LiveCount() {
    return live;
}

Bitmap TheoraDecoder::PictureAt(int frame) {
    MoveTo(frame);
    return CurrentPicture();
}

void TheoraDecoder::MoveTo(int frame) {
    const auto& packets = file->Packets();
    const auto after = std::ranges::upper_bound(packets, frame, {}, &TheoraFile::Packet::frame);
    // Counts the packets up to the last one that starts at or before the frame. With packets at
    // frames 0, 1 and 4, frame 3 gives 2, so frame 1's picture is still showing. A negative frame
    // gives the first picture, one past the end the last.
    const std::size_t end = std::max<std::ptrdiff_t>(after - packets.begin(), 1);

    // A picture needs every packet since its keyframe, but none from before that.
    std::size_t keyframe = end - 1;
    // Ends at the latest at packet 0, which TheoraFile requires to be a keyframe.
    while (!packets[keyframe].isKeyframe)
        --keyframe;
    // Between the keyframe and the end, decoding simply goes on; at the end itself nothing is left
    // to do.
    if (nextPacket < keyframe || nextPacket > end)
        nextPacket = keyframe;
    while (nextPacket < end)
        Decode(packets[nextPacket++]);
}

void TheoraDecoder::Decode(const TheoraFile::Packet& packet) {
    ogg_packet raw{.packet = const_cast<unsigned char*>(packet.bytes.data()),
                   .bytes = static_cast<long>(packet.bytes.size()),
                   .granulepos = -1};
    // Positive results are not errors: libtheora uses one to report a repeated frame.
    if (th_decode_packetin(context.get(), &raw, nullptr) < 0) {
        throw std::runtime_error("a frame is damaged");
    }
}

Bitmap TheoraDecoder::CurrentPicture() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context.get(), planes);
    // Colour planes may be halved in both directions, only across, or not at all.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;

    const TheoraFile::Crop crop = file->Picture();
    Bitmap picture(crop.width, crop.height);
    Pixel* pixel = picture.Pixels();
    // The crop is counted in luma pixels. Shifting the full coordinate keeps colour aligned at odd
    // offsets: column 3 reads colour column 1.
    for (int y = crop.top; y < crop.top + crop.height; ++y) {
        const unsigned char* luma = Row(planes[0], y);
        const unsigned char* blue = Row(planes[1], y >> shiftY);
        const unsigned char* red = Row(planes[2], y >> shiftY);
        for (int x = crop.left; x < crop.left + crop.width; ++x) {
            *pixel++ = ToPixel(luma[x], blue[x >> shiftX], red[x >> shiftX]);
        }
    }
    return picture;
}

}  // namespace engine
