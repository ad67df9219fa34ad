#pragma once

#include "engine/prelude.h"

namespace engine {

/// Writes down what the engine calls, and does what a test hangs on its hooks.
class Probe : public Component {
public:
    enum class Mood { Calm, Wild };

    /// The calls to all probes, as "node.Call".
    struct Journal {
        std::vector<std::string> calls;
    };

    static void Describe(TypeInfo<Probe>& type);

    void Note(const std::string& what) const;
    void Add(int first, float second) { sum += first + second; }
    void Throw() { Friend->Note("never"); }

    void OnLoad() override { Note("Load"); }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    float sum = 0;
    int lives = 3;
    std::string voice = "low";
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<Vec2> points;
    Ref<Probe> Friend;
    SceneEvent OnPoke;
    std::function<void()> inFrame;
    std::function<void()> inStep;
};

inline std::string_view EnumNames(Probe::Mood) {
    return "Calm Wild";
}

/// The calls since the last time this was asked.
std::vector<std::string> TakeCalls();

}  // namespace engine
