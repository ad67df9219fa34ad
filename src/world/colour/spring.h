#pragma once

namespace world {

/// One column of water. Its units are those of a physics step, not of a second.
struct Spring {
    void Step(float tension, float damping, float targetHeight) {
        Veloctiy = Veloctiy - (Height - targetHeight) * tension - Veloctiy * damping;
        Height += Veloctiy;
    }

    float Veloctiy = 0;
    /// Of its top, above the water's bottom edge.
    float Height = 0;
};

}  // namespace world
