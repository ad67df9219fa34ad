#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class AudioClip;
class Font;
class Material;
class Sprite;
class Template;
class VideoClip;
}  // namespace engine

namespace shell {

/// Knows the folder of each kind of resource. What is missing comes back empty.
struct ResourcesLoader {
    static Asset<Template> LoadPrefab(std::string_view name);
    static Asset<Template> LoadPanel(std::string_view name);
    static Asset<Sprite> LoadSprite(std::string_view name);
    static Asset<TextAsset> LoadLangFile(std::string_view name);
    static Asset<Material> LoadMaterial(std::string_view name);
    static Asset<Font> LoadFont(std::string_view name);
    static Asset<VideoClip> LoadVideo(std::string_view name);
    /// Throws when there is no such text.
    static std::string LoadText(std::string_view name);

    static std::vector<Asset<AudioClip>> LoadNormalAudioClips();
    static std::vector<Asset<AudioClip>> LoadPerformanceAdudioClips();
};

}  // namespace shell
