/*
 * Holds no behaviour of its own: it registers a component that pairs a goal with a chapter number.
 */
#include "world/mechanics/choose_chapter_goal.h"

#include "engine/scene/type_info.h"
#include "world/mechanics/goal.h"

namespace world {

REGISTER_COMPONENT(ChooseChapterGoal);

void ChooseChapterGoal::Describe(TypeInfo<ChooseChapterGoal>& type) {
    type.Field("goal", &ChooseChapterGoal::goal);
    type.Field("Chapter", &ChooseChapterGoal::Chapter);
}

}  // namespace world
