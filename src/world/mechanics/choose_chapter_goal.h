#pragma once

#include "world/prelude.h"

namespace world {

class Goal;

/// Names the door that leads into a chapter.
class ChooseChapterGoal final : public Component {
public:
    static void Describe(TypeInfo<ChooseChapterGoal>& type);

    Ref<Goal> goal;
    int Chapter = 0;
};

}  // namespace world
