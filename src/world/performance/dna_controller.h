#pragma once

#include "world/performance/appearable.h"

namespace world {

enum class DNAMode { DNAWheel, DNA };

constexpr std::string_view EnumNames(DNAMode) {
    return "DNAWheel DNA";
}

/// Two sets of sprites, of which one is shown at a time and fades into the other.
class DNAController final : public Component, public IAppearable {
public:
    using Mode = DNAMode;

    static void Describe(TypeInfo<DNAController>& type);

    void Appear() override;
    void Disappear() override;
    void SwitchMode(Mode mode);
    void DNAShrink();

    void OnStart() override;

    int sortingOrder = 0;
    /// One for each mode.
    std::vector<Ref<Node>> DNAObjects;
    Mode CurMode = Mode::DNAWheel;
    bool DisappearOnAwake = true;
    float SwitchTime = 1.2f;
    float ShrinkTime = 2;

private:
    Node& ObjectOf(Mode mode) const { return *DNAObjects.at(static_cast<size_t>(mode)); }
};

}  // namespace world
