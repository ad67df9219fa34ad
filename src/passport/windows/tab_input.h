#pragma once

#include <vector>

#include "engine/prelude.h"

namespace engine {
class InputField;
}

namespace passport {

/// On a window: the Tab key goes round its input fields.
class TabInput final : public engine::Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<engine::Ref<engine::InputField>> inputArray;
    size_t index = 1;  // a window opens with its first field focused
};

}  // namespace passport
