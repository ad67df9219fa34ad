#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace passport {

/// Shows the server's objection in the text under a window's fields.
inline void ShowError(engine::Text& label, std::string message) {
    label.SetText(std::move(message));
    label.GetNode().SetActive(true);
}

inline void HideError(engine::Text& label) {
    label.GetNode().SetActive(false);
}

}  // namespace passport
