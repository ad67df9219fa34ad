#pragma once

#include <string_view>

#include "world/prelude.h"

namespace engine {
class Material;
class Template;
class VideoClip;
}  // namespace engine

namespace world {

/// The game's resources that the world loads by a bare name; the shell knows their folders.
/// What is missing comes back empty.
class Assets {
public:
    virtual ~Assets() = default;

    virtual Asset<Template> LoadPrefab(std::string_view name) const = 0;
    virtual Asset<Material> LoadMaterial(std::string_view name) const = 0;
    virtual Asset<VideoClip> LoadVideo(std::string_view name) const = 0;
};

}  // namespace world
