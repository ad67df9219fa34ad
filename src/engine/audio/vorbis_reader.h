#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace engine {

/// Decodes a mono or stereo Ogg Vorbis file piece by piece. Everything throws on a damaged file.
class VorbisReader {
public:
    explicit VorbisReader(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    double Seconds() const;

    /// Writes interleaved samples and returns how many: fewer than fit only at the file's end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file;
    int channels = 0;
    int rate = 0;
};

}  // namespace engine
