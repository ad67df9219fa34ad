#include "passport/windows/tab_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "engine/ui/input_field.h"

namespace passport {

REGISTER_COMPONENT(TabInput);

void TabInput::OnStart() {
    inputArray = GetNode().GetComponentsInChildren<engine::InputField>();
}

void TabInput::OnFrame() {
    // A closed window still gets frames, and must not take the keys from an open one.
    const bool isClosed = GetNode().LocalScale().x == 0;
    if (isClosed || inputArray.empty() ||
        !engine::The<engine::Input>().WentDown(engine::Key::Tab)) {
        return;
    }
    // A click may have moved the focus since the last press.
    const auto focused =
        std::ranges::find_if(inputArray, [](const auto& field) { return field->IsSelected(); });
    if (focused != inputArray.end()) {
        index = focused - inputArray.begin() + 1;
    }
    index %= inputArray.size();
    inputArray[index++]->Select();
}

}  // namespace passport
