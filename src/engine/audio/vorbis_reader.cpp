/*
 * Decodes an Ogg Vorbis file into interleaved 16-bit samples through libvorbisfile. The
 * constructor admits only a single mono or stereo stream, so one channel count and rate hold for
 * the whole file. Read and Rewind share the decoder's position: each Read goes on where the last
 * one ended.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace engine {

void VorbisReader::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

VorbisReader::VorbisReader(const std::filesystem::path& path) : file(new OggVorbis_File{}) {
    // A throw from here on still runs Closer, since `file` is already built; the zeroed struct
    // gives ov_clear something defined to work on.
    if (ov_fopen(path.c_str(), file.get()) != 0) {
        throw std::runtime_error("it is missing or not Ogg Vorbis");
    }
    const vorbis_info& info = *ov_info(file.get(), 0);
    channels = info.channels;
    rate = static_cast<int>(info.rate);
    if (channels > 2 || ov_streams(file.get()) != 1) {
        throw std::runtime_error("it is not a single mono or stereo stream");
    }
    if (Seconds() <= 0)
        throw std::runtime_error("it is empty");
}

double VorbisReader::Seconds() const {
    return ov_time_total(file.get(), -1);
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples) {
    constexpr int BigEndian = std::endian::native == std::endian::big;
    constexpr int SampleBytes = sizeof(std::int16_t);
    constexpr int Signed = 1;

    std::size_t count = 0;
    // ov_read may return less than was asked for well before the end, so only 0 ends the loop.
    while (count < samples.size()) {
        const auto rest = samples.subspan(count);
        const long bytes =
            ov_read(file.get(), reinterpret_cast<char*>(rest.data()),
                    static_cast<int>(rest.size_bytes()), BigEndian, SampleBytes, Signed, nullptr);
        if (bytes < 0)
            throw std::runtime_error("its data is damaged");
        if (bytes == 0)
            break;
        count += bytes / SampleBytes;
    }
    return count;
}

void VorbisReader::Rewind() {
    if (ov_pcm_seek(file.get(), 0) != 0)
        throw std::runtime_error("its start is damaged");
}

}  // namespace engine
