/*
 * Names a sound file and reads its length at most once, on first demand, keeping a failure as text
 * until Length is called.
 */
#include "engine/audio/audio_clip.h"

#include "base/log.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/scene/resources.h"

namespace engine {

// The name comes from the member, as the parameter has been moved from by then; `file` must
// therefore stay declared before `name`.
AudioClip::AudioClip(std::filesystem::path file) : file(std::move(file)), name(this->file.stem()) {}

std::shared_ptr<AudioClip> AudioClip::Load(const ResourceFile& file) {
    return std::make_shared<AudioClip>(file.path);
}

float AudioClip::Length() const {
    ReadLength();
    if (!fault.empty()) {
        ReportFault(fault);
    }
    return length;
}

void AudioClip::ReadLength() const {
    // Other callers wait here until both fields are written, and can then read them without a
    // lock. An exception that escaped would leave the flag unset, and the file would be read
    // again.
    std::call_once(lengthRead, [this] {
        try {
            length = static_cast<float>(VorbisReader(file).Seconds());
        } catch (const std::exception& error) {
            fault = error.what();
        }
    });
}

void AudioClip::ReportFault(std::string_view reason) const {
    if (!reported.exchange(true))
        base::LogError("Cannot play {}: {}", file.string(), reason);
}

}  // namespace engine
