#pragma once

#include <string>

#include "world/prelude.h"

namespace world {

/// Plays a scene's wheel turns as the notes of a scale, and steps back when a wheel gets stuck.
class WheelAudio final : public Component {
public:
    static void Describe(TypeInfo<WheelAudio>& type);

    /// Plays this step's note, and goes on to the next.
    void NextStep();
    /// Plays this step's note, and goes down and up by turns.
    void StepCycle();

    bool StuckFlag() const { return stuckFlag; }
    void SetStuckFlag(bool value) { stuckFlag = stepBackFlag = value; }
    /// From 1 to StepCount, and round again.
    int CurrentStep() const { return currentStep; }
    void SetCurrentStep(int step);
    std::string RotateAudioName() const { return "Wheel_Rotate_0" + std::to_string(currentStep); }
    std::string StuckAudioName() const { return "Wheel_Stuck_0" + std::to_string(currentStep); }

    void OnStart() override { SetCurrentStep(StartStep); }
    void OnFrame() override;

    int StepCount = 0;
    int StartStep = 0;

private:
    int currentStep = 0;
    /// What undoes the last step.
    int stepBack = 1;
    bool stuckFlag = false;
    bool stepBackFlag = false;
    /// The stuck sound has played. Wheels that stick together make one sound.
    bool stuckClearFlag = false;
    float stuckClearTime = 0;
    bool cycleFlag = false;
};

}  // namespace world
