#pragma once

#include "world/prelude.h"

namespace world {

/// Lifts the rig as the figure nears the middle of the view, and lowers it again beyond.
class CameraMap final : public Component {
public:
    static void Describe(TypeInfo<CameraMap>& type);

    bool IsMappingWithPlayer() const { return isMappingWithPlayer; }
    /// The rise counts from the rig's height at the moment this is switched on.
    void SetIsMappingWithPlayer(bool value);

    void OnStart() override;
    void OnFrame() override;

    float MaxCameraDeltaY = 0;
    // Bands at the two ends of Width in which the rig stays where it is.
    float StartOffset = 0;
    float EndOffset = 0;
    Ref<Node> PlayerTransform;
    float Width = 0;

private:
    bool isMappingWithPlayer = false;
    bool hasStarted = false;
    float initY = 0;
};

}  // namespace world
