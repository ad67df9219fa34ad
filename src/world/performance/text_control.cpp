/*
 * Shows and hides captions by index, by tweening a float on their materials between 0 and 1. The
 * start hides each caption and fills ActiveText and CoverTextArray in step with TextArray, so one
 * index serves all three. A node is made active before its reveal, and inactive once the time for
 * hiding is over.
 */
#include "world/performance/text_control.h"

#include "engine/animation/tweens.h"
#include "engine/render/material.h"
#include "engine/scene/type_info.h"
#include "engine/ui/graphic.h"

namespace world {
namespace {

constexpr const char* AppearAmount = "_AppearAmount";

}  // namespace

REGISTER_COMPONENT(TextControl);

void TextControl::Describe(TypeInfo<TextControl>& type) {
    type.Field("TextArray", &TextControl::TextArray);
    type.Field("DisappearTime", &TextControl::DisappearTime);
    type.Field("IsWithCovered", &TextControl::IsWithCovered);
    type.Operation("TextAppear", &TextControl::TextAppear);
    type.Operation("TextDisappear", &TextControl::TextDisappear);
}

void TextControl::OnStart() {
    for (int index = 0; index < std::ssize(TextArray); ++index) {
        ActiveText.push_back(false);
        TextArray[index]->SetActive(false);
        if (IsWithCovered) {
            // The cover has to be stored before LayersOf is called below, which looks it up by the
            // same index.
            CoverTextArray.push_back(TextArray[index]->FindChild("CoverText"));
        }
        for (const Ref<Graphic>& layer : LayersOf(index)) {
            layer->OwnMaterial().SetFloat(AppearAmount, 0);
        }
    }
}

void TextControl::TextAppear(int index) {
    CheckIndex(index);
    ActiveText.at(index) = true;
    TextArray[index]->SetActive(true);
    RevealTo(index, 1);
}

void TextControl::TextDisappear(int index) {
    CheckIndex(index);
    RevealTo(index, 0);
    // The node stays active for DisappearTime, or the hiding would never be seen.
    After(DisappearTime, [this, index] {
        TextArray[index]->SetActive(false);
        ActiveText.at(index) = false;
    });
}

void TextControl::CheckIndex(int index) const {
    // With three texts, 0 to 2 pass, while -1 and 3 throw before anything has been changed.
    if (index < 0 || index >= std::ssize(TextArray)) {
        throw std::out_of_range(GetNode().Path() + " has no text " + std::to_string(index));
    }
}

std::vector<Ref<Graphic>> TextControl::LayersOf(int index) const {
    std::vector layers{TextArray.at(index)->GetComponent<Graphic>()};
    if (IsWithCovered) {
        layers.push_back(CoverTextArray.at(index)->GetComponent<Graphic>());
    }
    return layers;
}

void TextControl::RevealTo(int index, float amount) {
    for (const Ref<Graphic>& layer : LayersOf(index)) {
        TweenMaterialFloat(layer, AppearAmount, amount, DisappearTime);
    }
}

}  // namespace world
