/*
 * Gives a loaded Theora file a name and answers for its visible size and length, leaving the
 * decoding to others.
 */
#include "engine/video/video_clip.h"

#include "engine/scene/resources.h"
#include "engine/video/theora_file.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::Load(const ResourceFile& file) {
    return std::make_shared<VideoClip>(file.path.stem(), std::make_shared<TheoraFile>(file.path));
}

VideoClip::VideoClip(std::string name, std::shared_ptr<const TheoraFile> file)
    : name(std::move(name)), file(std::move(file)) {}

int VideoClip::Width() const {
    return file->Picture().width;
}

int VideoClip::Height() const {
    return file->Picture().height;
}

float VideoClip::Length() const {
    // Frames without a packet of their own count too: 300 at 30 per second last 10.
    return static_cast<float>(file->FrameCount() / file->FramesPerSecond());
}

}  // namespace engine
