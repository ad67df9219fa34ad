#pragma once

#include "world/prelude.h"

namespace world {

/// Base of the platforms of two colours. The part that has the colour of the zone it stands in
/// lets the figure through, and the other is ground.
class ColoredPlatform : public Component {
public:
    /// A collider with this tag lets the figure out when it turns solid around it.
    static constexpr std::string_view BrickTag = "ColoredBrick";

    static void Describe(TypeInfo<ColoredPlatform>& type);
    static void DestroyAllChildren(Node& parent);

    /// Sorts the children of "RedParts" and "BlackParts" by the zone at the platform's position.
    virtual void SetColor();

    // As last sorted.
    bool IsRedSolid() const { return isRedSolid; }
    bool IsBlackSolid() const { return isBlackSolid; }

    Ref<Node> RedParts;
    Ref<Node> BlackParts;

protected:
    void FindParts();

private:
    bool isRedSolid = true;
    bool isBlackSolid = true;
};

}  // namespace world
