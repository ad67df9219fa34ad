#pragma once

#include "shell/prelude.h"

namespace engine {
class Text;
}

namespace world {
class Goal;
}

namespace shell {

/// A chapter's place in the chapter selection. Its door rises while the figure stands there, and
/// sinks when the figure has left. A chapter that is still locked has none.
class ChapterTrigger final : public Component {
public:
    static void Describe(TypeInfo<ChapterTrigger>& type);

    /// Lets the door rise; it cannot be entered yet.
    void EnterStart();

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int Chapter = 0;
    /// Blinks while this is the next chapter to play.
    Ref<Text> text;
    Ref<world::Goal> Goal;

private:
    void ExitStart();
    void WhileEntered();
    void WhileExited();
    void BlinkCaption();

    bool isEnter = false;
    bool playerEnter = false;
    float enterTime = 0;
    float exitTime = 0;
    float textTime = 0;
};

}  // namespace shell
