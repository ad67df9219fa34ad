#pragma once

#include <string>
#include <vector>

#include "world/prelude.h"

namespace world {

class CamerasController;
class LevelDirector;
class Player;

/// A level's opening. The game plays it when the level follows the one before without a fade, and
/// skips it otherwise.
class StartPerformance : public Component {
public:
    static void Describe(TypeInfo<StartPerformance>& type);

    virtual void StartLevelPerformance();
    virtual void SkipLevelPerformance() { Start(ShowSilently()); }

    Ref<LevelDirector> levelDirector;
    std::string PipelineName;
    /// Only StartPerformance_3_2 heeds this.
    bool AutoStart = false;
    Ref<CamerasController> Cameras;
    Ref<Player> player;
    /// What the opening would have made appear.
    std::vector<Ref<Node>> DisappearObjects;

private:
    Routine ShowSilently();
};

/// An opening that begins close up on a figure that is not there yet.
class StartPerformance_3_2 final : public StartPerformance {
public:
    static void Describe(TypeInfo<StartPerformance_3_2>& type);

    void SkipLevelPerformance() override;

    void OnCreate() override;
};

/// An opening that leaves nothing more to put right when it is skipped.
class StartPerformance_4_2 final : public StartPerformance {
public:
    static void Describe(TypeInfo<StartPerformance_4_2>& type);
};

}  // namespace world
