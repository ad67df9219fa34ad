/*
 * Gathers the IAppearable components of the listed nodes at start, in list order, and hands a copy
 * of them to AppearInSuccession on each Appear. Before OnStart that list is empty, so Appear shows
 * nothing.
 */
#include "world/performance/appear_pipeline.h"

#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(AppearPipeline);

void AppearPipeline::Describe(TypeInfo<AppearPipeline>& type) {
    type.Field("appearEntitys", &AppearPipeline::appearEntitys);
    type.Field("TimeGap", &AppearPipeline::TimeGap);
    type.Operation("Appear", &AppearPipeline::Appear);
}

void AppearPipeline::OnStart() {
    for (const Ref<Node>& node : appearEntitys) {
        if (const Ref<IAppearable> appearable = node->GetComponent<IAppearable>()) {
            appears.push_back(appearable);
        }
    }
}

}  // namespace world
