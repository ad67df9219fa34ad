#include "engine/render/scene_painter.h"

#include <algorithm>
#include <iterator>

#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/grain.h"
#include "engine/render/image_pass.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

template <typename T>
std::vector<Ref<T>> Running(std::vector<Ref<T>> components) {
    std::erase_if(components, [](const Ref<T>& component) { return !component->IsRunning(); });
    return components;
}

bool IsMasked(const Batcher::Batch& batch) {
    return batch.paint.mask != MaskInteraction::None;
}

/// The grain of the first running `Grain`, for a screen of that height; none without one.
gl::GrainSettings GrainFor(float screenHeight) {
    const Ref<Grain> grain = The<Scenes>().FindComponent<Grain>();
    if (!grain || !grain->IsRunning() || grain->Strength <= 0)
        return {};
    // Specks grow with the screen, so that the grain does not vanish on a dense one. The shader
    // is given the scale rather than working it out, as a division for every pixel costs a
    // software rasteriser a good part of a screenful.
    const float speckSize = std::max(1.0f, std::floor(screenHeight / 720));
    return {grain->Strength, 1 / speckSize};
}

}  // namespace

bool ScenePainter::DrawFrame(const gl::Target& screen, bool keepsLastFrame) {
    device.BeginFrame();
    screenGrain = GrainFor(screen.viewport.Size().y);

    drawables = Running(The<Scenes>().FindComponents<Drawable>());
    std::ranges::stable_sort(drawables, {}, [](const auto& item) { return item->SortingOrder; });
    // Collected first, so that cameras know whether their backgrounds will show.
    CollectOverlays(screen);
    auto cameras = The<Scenes>().FindComponents<Camera>(Search::All);
    std::ranges::stable_sort(cameras, {}, [](const auto& camera) { return camera->Depth; });

    const bool isSameScreen =
        screen.texture ? screen.texture == damagedScreen.lock() : wasLastOnTheWindow;
    if (!isSameScreen)
        damage.Forget();
    damagedScreen = screen.texture;
    wasLastOnTheWindow = !screen.texture;
    bool isChanged = true;
    if (keepsLastFrame && CanDrawOnlyChanges(cameras)) {
        isChanged = DrawChanges(cameras, screen);
    } else {
        damage.Forget();
        DrawEverything(cameras, screen);
    }
    ForgetWhatWasCollected();
    return isChanged;
}

void ScenePainter::ForgetWhatWasCollected() {
    // A scene that ends lets go of what it drew with before the next one is drawn.
    for (Batcher* batcher : {&maskBatcher, &wholeBatcher, &overlayBatcher})
        batcher->Forget();
    for (std::vector<Batcher>* list : {&worlds, &fields}) {
        for (Batcher& batcher : *list)
            batcher.Forget();
    }
}

void ScenePainter::DrawEverything(const Cameras& cameras, const gl::Target& screen) {
    device.Clear(screen, Color::Black());
    for (const Ref<Camera>& camera : cameras) {
        if (const auto request = camera->TakeRequest())
            DrawCamera(*camera, *request, screen);
    }
    arePassTargetsUsed = false;
    for (const Ref<Camera>& camera : cameras) {
        if (camera->IsRunning())
            DrawCamera(*camera, camera->Replacement, screen);
    }
    device.Draw(screen, overlayBatcher, {.globals = &globals, .grain = screenGrain});
    // They are two screenfuls; a scene whose passes have ended need not keep them.
    if (!arePassTargetsUsed)
        passTargets = {};
}

bool ScenePainter::CanDrawOnlyChanges(const Cameras& cameras) const {
    // What a camera draws into a texture, and what a mask covers, would have to be fingerprinted
    // from all that went into them.
    if (!Running(The<Scenes>().FindComponents<SpriteMask>()).empty())
        return false;
    return std::ranges::none_of(cameras, [](const Ref<Camera>& camera) {
        return camera->HasRequest() ||
               (camera->IsRunning() &&
                (camera->TargetTexture ||
                 !Running(camera->GetNode().GetComponents<ImagePass>()).empty()));
    });
}

bool ScenePainter::DrawChanges(const Cameras& cameras, const gl::Target& screen) {
    Cameras shown;
    std::ranges::copy_if(cameras, std::back_inserter(shown),
                         [](const Ref<Camera>& camera) { return camera->IsRunning(); });
    worlds.resize(shown.size());
    fields.resize(shown.size());
    std::vector<gl::DrawSettings> worldSettings;
    const gl::DrawSettings fieldSettings{.globals = &globals, .grain = screenGrain};

    damage.Begin(screen.viewport);
    device.Fingerprint(screen, Color::Black(), damage);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Camera& camera = *shown[i];
        const gl::Target output{screen.texture, camera.PixelRect()};
        CollectWorld(camera, worlds[i]);
        worldSettings.push_back(WorldSettings(worlds[i], camera, camera.Replacement, screenGrain));
        fields[i].Begin({{}, output.viewport.Size()});
        if (IsFieldShown(camera, worlds[i]))
            CollectWhole(fields[i], output, {}, BackgroundOf(camera));
        if (camera.Clears)
            device.Fingerprint(output, BackgroundOf(camera), damage);
        device.Fingerprint(output, fields[i], fieldSettings, damage);
        device.Fingerprint(output, worlds[i], worldSettings.back(), damage);
    }
    device.Fingerprint(screen, overlayBatcher, fieldSettings, damage);
    passTargets = {};
    const std::optional<Rect> changed = damage.Finish();
    if (!changed)
        return false;

    // Should a draw fail, no later one is limited to this box, and the next frame is drawn whole.
    try {
        DrawWithin(*changed, shown, screen, worldSettings);
    } catch (...) {
        device.LimitTo(std::nullopt);
        damage.Forget();
        throw;
    }
    return true;
}

void ScenePainter::DrawWithin(const Rect& changed, const Cameras& shown, const gl::Target& screen,
                              const std::vector<gl::DrawSettings>& worldSettings) {
    const gl::DrawSettings fieldSettings{.globals = &globals, .grain = screenGrain};
    device.LimitTo(changed);
    // Clears are left out beneath what covers them: on a software rasteriser one that is limited
    // to a part of the picture is drawn with a shader of its own, which it keeps.
    const bool isScreenCleared = std::ranges::any_of(shown, [&](const Ref<Camera>& camera) {
        return camera->Clears && camera->PixelRect() == screen.viewport;
    });
    if (!isScreenCleared && !overlayBatcher.IsViewCovered())
        device.Clear(screen, Color::Black());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Camera& camera = *shown[i];
        const gl::Target output{screen.texture, camera.PixelRect()};
        const bool isCovered = !fields[i].Batches().empty() || worlds[i].IsViewCovered() ||
                               overlayBatcher.IsViewCovered();
        if (camera.Clears && !isCovered)
            device.Clear(output, BackgroundOf(camera));
        device.Draw(output, fields[i], fieldSettings);
        device.Draw(output, worlds[i], worldSettings[i]);
    }
    device.Draw(screen, overlayBatcher, fieldSettings);
    device.LimitTo(std::nullopt);
}

void ScenePainter::DrawCamera(Camera& camera, const ShaderReplacement& replacement,
                              const gl::Target& screen) {
    const gl::Target output{camera.TargetTexture ? camera.TargetTexture : screen.texture,
                            camera.PixelRect()};
    const Color background = BackgroundOf(camera);
    if (camera.Clears)
        device.Clear(output, background);
    // The grain goes onto the screen, and what is drawn into a texture gets it when that is.
    const gl::GrainSettings grain = camera.TargetTexture ? gl::GrainSettings{} : screenGrain;

    const Passes passes = PreparePasses(camera);
    // Cameras drawn one after another share the first world.
    worlds.resize(std::max<std::size_t>(worlds.size(), 1));
    Batcher& batcher = worlds.front();
    const bool seesAnything = CollectWorld(camera, batcher);
    // A layer laid over the world needs no screenful of the world to read, which would also be
    // drawn with programs of its own, without the grain.
    const bool isLaidOver = passes.size() == 1 && passes.front().isLaidOver && seesAnything;
    if (passes.empty() || isLaidOver) {
        if (IsFieldShown(camera, batcher))
            DrawField(output, background, grain);
        device.Draw(output, batcher, WorldSettings(batcher, camera, replacement, grain));
        if (passes.empty())
            return;
    }
    const Color cleared = camera.Clears ? background : Color::Clear();
    if ((!seesAnything || !passes.front().readsPicture) && passes.size() == 1) {
        // Its picture would be the background alone, the same in every pixel, or is not read.
        backgroundTarget.FitTexture({1, 1});
        device.Clear(backgroundTarget, cleared);
        DrawPass(passes.back(), backgroundTarget, output, grain);
        return;
    }

    arePassTargetsUsed = true;
    auto& [source, spare] = passTargets;
    source.FitTexture(camera.PixelSize());
    device.Clear(source, cleared);
    device.Draw(source, batcher, WorldSettings(batcher, camera, replacement, {}));
    for (std::size_t i = 0; i + 1 < passes.size(); ++i) {
        spare.FitTexture(camera.PixelSize());
        device.Clear(spare, Color::Clear());
        DrawPass(passes[i], source, spare, {});
        std::swap(source, spare);
    }
    DrawPass(passes.back(), source, output, grain);
}

Color ScenePainter::BackgroundOf(const Camera& camera) {
    // The screen has no use for transparency, and a picture taken of it should have none.
    return camera.TargetTexture ? camera.Background : camera.Background.WithAlpha(1);
}

bool ScenePainter::IsFieldShown(const Camera& camera, const Batcher& world) const {
    return camera.Clears && !camera.TargetTexture && screenGrain.strength > 0 &&
           !world.IsViewCovered() && !overlayBatcher.IsViewCovered();
}

bool ScenePainter::CollectWorld(const Camera& camera, Batcher& into) {
    into.Begin(camera.DrawnView());
    for (const Ref<Drawable>& drawable : drawables) {
        if (drawable && !drawable->IsOverlay() && drawable->IsSeenBy(camera))
            Collect(*drawable, into);
    }
    return !into.Batches().empty();
}

void ScenePainter::DrawField(const gl::Target& output, Color color,
                             const gl::GrainSettings& grain) {
    DrawWhole(output, {}, color, grain);
}

void ScenePainter::DrawWhole(const gl::Target& output, const Paint& paint, Color color,
                             const gl::GrainSettings& grain) {
    CollectWhole(wholeBatcher, output, paint, color);
    device.Draw(output, wholeBatcher, {.globals = &globals, .grain = grain});
}

void ScenePainter::CollectWhole(Batcher& into, const gl::Target& output, const Paint& paint,
                                Color color) {
    const Vec2 size = output.viewport.Size();
    const std::array<Vertex, 4> corners{{{{0, 0}, {0, 0}, color},
                                         {{size.x, 0}, {1, 0}, color},
                                         {{0, size.y}, {0, 1}, color},
                                         {size, {1, 1}, color}}};
    into.Begin({{}, size});
    into.AddGrid(paint, {}, corners, 2);
}

gl::DrawSettings ScenePainter::WorldSettings(const Batcher& world, const Camera& camera,
                                             const ShaderReplacement& replacement,
                                             const gl::GrainSettings& grain) {
    gl::DrawSettings settings{&globals, nullptr, replacement.shader, replacement.tag, grain};
    if (std::ranges::any_of(world.Batches(), IsMasked))
        settings.mask = DrawMasks(camera);
    return settings;
}

std::shared_ptr<const Texture> ScenePainter::DrawMasks(const Camera& camera) {
    maskBatcher.Begin(camera.DrawnView());
    for (const Ref<SpriteMask>& mask : Running(The<Scenes>().FindComponents<SpriteMask>())) {
        if (camera.Layers.Has(mask->GetNode().Layer()))
            mask->DrawCover(maskBatcher);
    }
    if (maskBatcher.Batches().empty())
        return nullptr;

    maskTarget.FitTexture(camera.PixelSize());
    device.Clear(maskTarget, Color::Clear());
    device.Draw(maskTarget, maskBatcher, {});
    return maskTarget.texture;
}

ScenePainter::Passes ScenePainter::PreparePasses(const Camera& camera) {
    Passes passes;
    for (const Ref<ImagePass>& pass : Running(camera.GetNode().GetComponents<ImagePass>())) {
        std::shared_ptr<Material> material;
        Guarded(pass.Get(), [&] { material = pass->PreparePass(); });
        const auto& shader = material ? material->GetShader() : nullptr;
        if (material && (!shader || device.Supports(*shader))) {
            const bool readsPicture = !shader || device.ReadsMainTexture(*shader);
            const bool blendsOver = shader && shader->Blending() != Shader::Blend::Replace;
            passes.push_back({std::move(material), pass->DraftReduction(), readsPicture,
                              !readsPicture && blendsOver});
        }
    }
    return passes;
}

void ScenePainter::DrawPass(const Pass& pass, const gl::Target& source, const gl::Target& output,
                            const gl::GrainSettings& grain) {
    if (pass.draftReduction > 1) {
        draftTarget.FitTexture(glm::max(IVec2(output.viewport.Size()) / pass.draftReduction, 1));
        device.Clear(draftTarget, Color::Clear());
        // A picture cannot be read while it is drawn.
        pass.material->SetTexture("_Draft", nullptr);
        pass.material->SetInt("_IsDraft", 1);
        DrawThrough(pass.material, source, draftTarget, {});
        pass.material->SetInt("_IsDraft", 0);
        pass.material->SetTexture("_Draft", draftTarget.texture);
    }
    DrawThrough(pass.material, source, output, grain);
}

void ScenePainter::DrawThrough(const std::shared_ptr<Material>& material, const gl::Target& source,
                               const gl::Target& output, const gl::GrainSettings& grain) {
    gl::GrainSettings onThePicture = grain;
    onThePicture.evenTextured = true;
    DrawWhole(output, {source.texture, material}, Color::White(), onThePicture);
}

void ScenePainter::CollectOverlays(const gl::Target& screen) {
    overlayBatcher.Begin({{}, screen.viewport.Size()});
    for (const Ref<Drawable>& drawable : drawables) {
        if (drawable && drawable->IsOverlay())
            Collect(*drawable, overlayBatcher);
    }
}

void ScenePainter::Collect(Drawable& drawable, Batcher& into) {
    if (!Guarded(&drawable, [&] { drawable.Draw(into); }))
        into.PopAllClips();
}

}  // namespace engine
