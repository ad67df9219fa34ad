/*
 * Puts the folder of each resource kind before the name and asks the shared Resources for the
 * asset. The single loads pass through one helper and hand an empty asset on to the caller, except
 * for texts, where it becomes an exception. The audio lists each join the clips of two folders.
 */
#include "shell/files/resources_loader.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text/font.h"
#include "engine/scene/template.h"
#include "engine/video/video_clip.h"

namespace shell {
namespace {

// The folder is taken by value so that the name can be appended to it in place. It must bring its
// own slash: "Sprite/" and "door" give "Sprite/door".
template <typename T>
Asset<T> LoadFrom(std::string folder, std::string_view name) {
    return The<Resources>().Load<T>(folder.append(name));
}

// The first folder's clips come before the second's, and a clip found in both would be listed
// twice.
std::vector<Asset<AudioClip>> LoadClips(std::string_view first, std::string_view second) {
    std::vector<Asset<AudioClip>> clips = The<Resources>().LoadAll<AudioClip>(first);
    std::ranges::copy(The<Resources>().LoadAll<AudioClip>(second), std::back_inserter(clips));
    return clips;
}

}  // namespace

Asset<Template> ResourcesLoader::LoadPrefab(std::string_view name) {
    return LoadFrom<Template>("Prefab/", name);
}

Asset<Template> ResourcesLoader::LoadPanel(std::string_view name) {
    return LoadFrom<Template>("Panel/", name);
}

Asset<Sprite> ResourcesLoader::LoadSprite(std::string_view name) {
    return LoadFrom<Sprite>("Sprite/", name);
}

Asset<TextAsset> ResourcesLoader::LoadLangFile(std::string_view name) {
    return LoadFrom<TextAsset>("Language/", name);
}

Asset<Material> ResourcesLoader::LoadMaterial(std::string_view name) {
    return LoadFrom<Material>("Material/", name);
}

Asset<Font> ResourcesLoader::LoadFont(std::string_view name) {
    return LoadFrom<Font>("Font/", name);
}

Asset<VideoClip> ResourcesLoader::LoadVideo(std::string_view name) {
    return LoadFrom<VideoClip>("Video/", name);
}

// The text is returned by value, so it does not depend on the local asset handle.
std::string ResourcesLoader::LoadText(std::string_view name) {
    const Asset<TextAsset> asset = LoadFrom<TextAsset>("Text/", name);
    if (!asset) {
        throw std::runtime_error("there is no resource Text/" + std::string(name));
    }
    return asset->text;
}

std::vector<Asset<AudioClip>> ResourcesLoader::LoadNormalAudioClips() {
    return LoadClips("Audio/Sounds", "Audio/Musics");
}

// The sounds come second here but first in the normal list, so an index into one list does not fit
// the other.
std::vector<Asset<AudioClip>> ResourcesLoader::LoadPerformanceAdudioClips() {
    return LoadClips("Audio/Performance", "Audio/Sounds");
}

}  // namespace shell
