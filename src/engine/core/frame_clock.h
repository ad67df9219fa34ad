#pragma once

namespace engine {

/// The steady clock by which the frames of a real-time run are paced, and the wait between them.
/// A test provides one that it moves itself, so that pacing does not hang on the machine's load.
class FrameClock {
public:
    virtual ~FrameClock() = default;

    /// Seconds on a clock that never goes back.
    virtual double Now();
    /// Returns once Now() has reached `seconds`, or at once if it has.
    virtual void SleepUntil(double seconds);
};

/// Keeps frames to an even beat: each frame is due one interval after the last one was due, so a
/// late wake-up is made up in the next wait rather than added to every frame.
class FramePacer {
public:
    /// When the next frame is due, asked as a frame ends at `now`. A frame that overran the next
    /// deadline starts a new beat at once, instead of a burst of frames to catch up.
    double Next(double now, double interval);

private:
    double due = 0;
    bool started = false;
};

}  // namespace engine
