#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class SubtitleText;

/// Fades several fixed captions in on one cue.
class SubtitleTest final : public Component {
public:
    static void Describe(TypeInfo<SubtitleTest>& type);

    void Appear();

    std::vector<Ref<SubtitleText>> subtitleTexts;
};

}  // namespace world
