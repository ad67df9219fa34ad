/*
 * Plays the current step's note and then moves the step, so each sound belongs to the step being
 * left. A wheel that sticks sets StuckFlag, and OnFrame answers it with one stuck sound and one
 * step back. SetCurrentStep does every move, and so also records how to undo it.
 */
#include "world/mechanics/wheels/wheel_audio.h"

#include "engine/scene/type_info.h"
#include "world/needs/sounds.h"

namespace world {
namespace {

constexpr float DeafSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(WheelAudio);

void WheelAudio::Describe(TypeInfo<WheelAudio>& type) {
    type.Field("StepCount", &WheelAudio::StepCount);
    type.Field("StartStep", &WheelAudio::StartStep);
    type.Property("StuckFlag", &WheelAudio::StuckFlag, &WheelAudio::SetStuckFlag);
    type.Property("CurrentStep", &WheelAudio::CurrentStep, &WheelAudio::SetCurrentStep);
    type.Query("RotateAudioName", &WheelAudio::RotateAudioName);
    type.Query("StuckAudioName", &WheelAudio::StuckAudioName);
    type.Operation("NextStep", &WheelAudio::NextStep);
    type.Operation("StepCycle", &WheelAudio::StepCycle);
}

void WheelAudio::SetCurrentStep(int step) {
    // Taken from the step asked for, before it wraps: with StepCount 5, going from 5 to 6 lands on
    // 1 and stores -1, and undoing that asks for 0, which lands on 5 again.
    stepBack = currentStep < step ? -1 : 1;
    if (step <= 0) {
        currentStep = StepCount;
    } else {
        currentStep = step > StepCount ? 1 : step;
    }
}

void WheelAudio::NextStep() {
    PlayEffect(RotateAudioName());
    SetCurrentStep(currentStep + 1);
}

void WheelAudio::StepCycle() {
    PlayEffect(RotateAudioName());
    // The first call goes down, since cycleFlag starts out false: from 3 to 2, then back to 3.
    SetCurrentStep(currentStep + (cycleFlag ? 1 : -1));
    cycleFlag = !cycleFlag;
}

void WheelAudio::OnFrame() {
    if (stuckFlag && !stuckClearFlag) {
        PlayEffect(StuckAudioName());
        stuckClearFlag = true;
        if (stepBackFlag) {
            SetCurrentStep(currentStep + stepBack);
        }
    }
    // For DeafSeconds after the sound, further stuck reports are swallowed: stuckFlag is cleared
    // only when the time is up.
    if (stuckClearFlag && stuckClearTime < DeafSeconds) {
        stuckClearTime += The<Time>().Delta();
    } else {
        stuckClearFlag = false;
        stuckFlag = false;
        stuckClearTime = 0;
    }
}

}  // namespace world
