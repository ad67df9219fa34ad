/*
 * Makes all listed captions fade in on one cue, each with the text it already holds, because this
 * form of Appear takes no key.
 */
#include "world/performance/subtitle_test.h"

#include "engine/scene/type_info.h"
#include "world/performance/subtitle_text.h"

namespace world {

REGISTER_COMPONENT(SubtitleTest);

void SubtitleTest::Describe(TypeInfo<SubtitleTest>& type) {
    type.Field("subtitleTexts", &SubtitleTest::subtitleTexts);
    type.Operation("Appear", &SubtitleTest::Appear);
}

void SubtitleTest::Appear() {
    for (const Ref<SubtitleText>& line : subtitleTexts) {
        line->Appear();
    }
}

}  // namespace world
