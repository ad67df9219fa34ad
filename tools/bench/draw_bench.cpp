/*
 * Times the drawing of small scenes offscreen, one row for each. For every row, Measure starts an
 * application of its own, adds a camera, lets the given function fill the scene and runs 200
 * frames, then reports the median of their draw time alone. The helpers that add nodes reach the
 * scene through The<>, so they are to be called after that application is made.
 */
#include "bench/bench.h"
#include "engine/core/application.h"
#include "engine/core/asset_folders.h"
#include "engine/render/camera.h"
#include "engine/render/grain.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

// The proportions of 1280x720: about 17.78 wide for 10 high.
constexpr Vec2 ViewSize{160.0f / 9, 10};

// Each call makes a new node. A second component on the same node has to go through GetNode() of
// the first, as AddParagraph does for its text.
template <typename T>
T& Add(Vec2 position = {0, 0}) {
    Node& node = The<Scenes>().CreateNode("Thing");
    node.SetPosition(position);
    return node.AddComponent<T>();
}

void AddSprite(const char* name, Vec2 position, Vec2 size, Color color) {
    auto& renderer = Add<SpriteRenderer>(position);
    renderer.SetSprite(The<Resources>().Load<Sprite>(name));
    renderer.SetSize(size);
    renderer.SetColor(color);
}

void AddParagraph() {
    std::string paragraph;
    for (int i = 0; i < 6; ++i) {
        paragraph += "每一次跳跃，世界的红与黑便互换位置。托住你的东西，也会随之改变。";
    }
    Add<Canvas>().GetNode().AddComponent<Text>().SetText(paragraph);
}

void AddBusyScene() {
    AddParagraph();
    AddSprite("Sprite/Square", {0, 0}, ViewSize, Color::FromBytes(68, 68, 68));
    AddSprite("Sprite/Square", {0, 0}, ViewSize, Color::FromBytes(244, 95, 64));
    for (int i = 0; i < 200; ++i) {
        // Twenty columns by ten rows, 0.8 apart and centred on the origin: i = 0 lands at (-7.6,
        // -3.6) and i = 199 at (7.6, 3.6).
        AddSprite("Sprite/Circle", {i % 20 * 0.8f - 7.6f, i / 20 * 0.8f - 3.6f}, Vec2(0.5f),
                  Color::White());
    }
    for (int i = 0; i < 20; ++i) {
        // Four columns by five rows. A line runs 20 * 0.15 = 3 to the right and the columns are 4
        // apart, so neighbours in a row do not touch.
        auto& line = Add<LineRenderer>({i % 4 * 4 - 7.5f, i / 4 * 1.6f - 3.2f});
        line.Width = 0.25f;
        line.SetColor(Color::Black());
        for (int point = 0; point <= 20; ++point)
            line.Points.push_back(Vec2(0.15f, 0.02f) * float(point));
    }
}

/// Reports the median time to draw what `fill` makes, and returns the number of draw calls.
int Measure(std::string_view what, const std::function<void()>& fill,
            std::optional<double> budget = std::nullopt) {
    Application app({.assetFolders = AssetFolders()});
    The<Graphics>().DrawOffscreen();
    auto& camera = Add<Camera>();
    fill();

    std::vector<double> milliseconds;
    for (int frame = 0; frame < 200; ++frame) {
        // A frame is drawn only where it changed; a background that changes has each drawn
        // whole, as while the camera moves.
        camera.Background = frame % 2 == 0 ? Color::Black() : Color::FromBytes(0, 0, 1);
        app.RunFrame(1.0 / 60);
        milliseconds.push_back(app.LastFrameCost().draw * 1000);
    }
    bench::Report(what, bench::Percentile(milliseconds, 50), "ms", budget);
    return The<Graphics>().DrawCalls();
}

const bench::Group Drawing("draw, 1280x720", [] {
    Measure("empty frame", [] {});
    const int calls = Measure("2 fields, 200 sprites, 20 lines, text", AddBusyScene, 5);
    bench::Report("  draw calls", calls, "", 20);
    Measure("a screenful: opaque colour", [] {
        AddSprite("Sprite/Square", {0, 0}, ViewSize, Color::White());
    });
    Measure("a screenful: translucent colour", [] {
        AddSprite("Sprite/Square", {0, 0}, ViewSize, {1, 1, 1, 0.5f});
    });
    Measure("a screenful: sprite", [] {
        AddSprite("Sprite/Circle", {0, 0}, ViewSize, Color::White());
    });
    Measure("a screenful: inked ground", [] {
        AddSprite("Sprite/Ground", {0, ViewSize.y / 2}, ViewSize, Color::White());
        // The fill has added a single SpriteRenderer, the ground, so the search needs no name to
        // find it.
        The<Scenes>().FindComponent<SpriteRenderer>()->SetMaterial(
            The<Resources>().Load<Material>("Material/Ground"));
    });
    Measure("a screenful: grain", [] { Add<Grain>(); });
});

}  // namespace
