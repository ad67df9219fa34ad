#pragma once

#include "world/performance/appearable.h"

namespace world {

/// Shows a list of objects one by one.
class AppearPipeline final : public Component {
public:
    static void Describe(TypeInfo<AppearPipeline>& type);

    void Appear() { Start(AppearInSuccession(appears, TimeGap)); }

    void OnStart() override;

    /// Those that cannot appear are passed over.
    std::vector<Ref<Node>> appearEntitys;
    float TimeGap = 0;

private:
    std::vector<Ref<IAppearable>> appears;
};

}  // namespace world
