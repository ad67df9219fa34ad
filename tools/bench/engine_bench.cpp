// What the engine's simulation costs, without drawing.

#include <unistd.h>

#include "base/files.h"
#include "bench/bench.h"
#include "engine/animation/tweens.h"
#include "engine/core/application.h"
#include "engine/core/asset_folders.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

namespace {

using namespace engine;

/// A trough whose 100-point outline changes in every physics step.
class Swell final : public Component {
public:
    void OnCreate() override { edge = GetNode().AddComponent<EdgeCollider>(); }

    void OnPhysicsStep() override {
        const float phase = static_cast<float>(The<Time>().Now()) * 3;
        std::vector<Vec2> points;
        for (int i = 0; i < 100; ++i) {
            // The first and the last point stand at height 9 as walls, 59.4 apart, which hold the
            // bodies in. The 98 points between them form a wave that rises no higher than 0.1.
            const bool isRim = i == 0 || i == 99;
            points.emplace_back(i * 0.6f, isRim ? 9 : 0.1f * std::sin(phase + i * 0.3f));
        }
        edge->SetPoints(std::move(points));
    }

private:
    Ref<EdgeCollider> edge;
};

Node& CreateAt(Node& parent, Vec2 position) {
    Node& node = parent.CreateChild("Node");
    node.SetLocalPosition(position);
    return node;
}

/// 500 nodes: an outline with 50 bodies on it, and scenery of which 100 nodes are tweened.
void BuildTrough(Vec2 position) {
    Node& trough = The<Scenes>().CreateNode("Trough");
    trough.SetPosition(position);
    trough.AddComponent<Swell>();
    for (int i = 0; i < 50; ++i) {
        // From x = 2 to 55.9, so between the walls, and at height 1, above the crest of the wave.
        Node& pill = CreateAt(trough, {2 + i * 1.1f, 1});
        pill.AddComponent<RigidBody>();
        pill.AddComponent<CapsuleCollider>();
    }
    // With the trough itself and its 50 pills, these make up the 500 nodes. They start at height
    // 12, above the walls.
    for (int i = 0; i < 449; ++i) {
        Node& prop = CreateAt(trough, {i * 0.13f, 12});
        prop.AddComponent<Component>();
        if (i < 100) {
            TweenY(prop, position.y + 14, 1).SetLoops(Tween::Forever, LoopMode::Yoyo);
        }
        // This gives 23 props a box: 12 are triggers, at i = 0, 40 and so on to 440, and the 11
        // between them are solid.
        if (i % 20 == 0) {
            prop.AddComponent<BoxCollider>().IsTrigger = i % 40 == 0;
        }
    }
}

double MeasureFrame(int size) {
    Application app({AssetFolders()});
    // Two troughs of 500 nodes make the 1000 nodes for each unit of size that the row names. They
    // stand 70 apart and are 59.4 wide, so their outlines do not meet.
    for (int i = 0; i < 2 * size; ++i) {
        BuildTrough({i * 70, 0});
    }
    // Every frame holds one physics step.
    const auto frame = [&] { app.RunFrame(Time::StepLength); };
    // The first 100 frames go unrecorded, which keeps the start, when the pills drop onto the
    // wave, out of the samples.
    bench::TimeEach(100, frame);
    const double cost = bench::Percentile(bench::ProcessorTimeOfEach(300, frame), 50);
    bench::Report(fmt::format("{} nodes, {} bodies, {} tweens, {} outlines", 1000 * size,
                              100 * size, 200 * size, 2 * size),
                  cost, "ms", size);
    return cost;
}

std::string SceneOfSize(size_t bytes) {
    std::string scene;
    // Stops after the first whole ledge that reaches the size, so the text may be slightly longer
    // than asked. The number also sets the ledge's x, and doubled braces come out single.
    for (int i = 0; scene.size() < bytes; ++i) {
        scene += fmt::format(R"(- name: Ledge{0}
  at: [{0}, -1.5]
  layer: Ground
  PolygonCollider:
    Points: [[0, 0], [2, 0], [2, 1], [1, 0.5], [0, 1]]
  children:
    - name: Pill
      RigidBody: {{Mass: 2, Simulated: false}}
      CapsuleCollider: {{Size: [0.3, 0.8]}}
)",
                             i);
    }
    return scene;
}

void MeasureSceneLoad() {
    // The process number in the name keeps two runs at the same time from sharing, and removing,
    // one folder.
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("emberline-bench-{}", getpid());
    base::ReplaceFile(folder / "Scenes/Large.yaml", SceneOfSize(50'000));
    AppOptions options{AssetFolders()};
    options.assetFolders.push_back(folder);
    Application app(options);
    // Each sample holds the load and the frame after it, with the first physics step of the new
    // scene.
    const auto load = [&] {
        The<Scenes>().Load("Large");
        app.RunFrame(Time::StepLength);
    };
    bench::Report("loading a 50 KB scene", bench::Percentile(bench::TimeEach(15, load), 50), "ms",
                  50);
    std::filesystem::remove_all(folder);
}

const bench::Group group("engine", [] {
    const double small = MeasureFrame(1);
    const double large = MeasureFrame(10);
    // A figure near 10 means that the cost grows in step with the number of nodes; one well above
    // it means that some part grows faster.
    bench::Report("  ten times the size costs", large / small, "times");
    MeasureSceneLoad();
});

}  // namespace
