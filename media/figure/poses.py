"""The figure's movements, as lists of poses.

Lengths are hundredths of a world unit. The figure faces right, y points down, the origin is the
middle of its body, and level ground lies at y = 50.
"""

from dataclasses import dataclass, replace
from math import cos, pi, radians, sin, tan

GROUND = 50


@dataclass(frozen=True)
class Pose:
    feet: tuple = ((-7, GROUND), (7, GROUND))  # where the soles are
    arms: tuple = (-8, 4)  # degrees from hanging; positive is forwards
    drop: float = 0  # how far the hips sink
    lean: float = 0  # degrees forwards
    flare: float = 0  # how much wider the hem swings
    scarf: float = 38  # degrees below level that it trails
    flutter: float = 2  # the height of the scarf's wave
    phase: float = 0  # of that wave, in turns
    turn: float = 0  # 0 in profile, 1 facing the camera
    blink: bool = False


def cycle(count):
    return [index / count for index in range(count)]


def on_slope(pose, degrees):
    """The pose on ground that rises ahead. The body rests on the higher side, so it crouches."""
    rise = tan(radians(degrees))
    sink = 14 * abs(rise)
    feet = tuple((x, y - x * rise + sink) for x, y in pose.feet)
    return replace(pose, feet=feet, drop=pose.drop + sink + 1.5, lean=pose.lean + degrees / 3.5)


def idle():
    return [
        Pose(drop=0.7 - 0.7 * cos(2 * pi * t), scarf=34 + 7 * sin(2 * pi * t), flutter=2.6,
             phase=2 * t)
        for t in cycle(12)
    ]


def walk():
    def foot(t):
        angle = 2 * pi * t
        return (20 * cos(angle) - 2, GROUND - 13 * max(0, -sin(angle + 0.45)))

    def step(t):
        swing = 58 * cos(2 * pi * t)
        return Pose(feet=(foot(t), foot(t + 0.5)), arms=(-swing, swing), lean=8, flare=2,
                    drop=1.6 + 1.8 * cos(4 * pi * t - 0.8), scarf=6, flutter=4, phase=2 * t)

    return [step(t) for t in cycle(12)]


def jump():
    return [
        Pose(feet=((-10, 54), (2, 53)), arms=(-35, 50), drop=-2, lean=5, flare=-4, scarf=50),
        Pose(feet=((-14, 52), (9, 44)), arms=(-50, 95), drop=-2, lean=4, flare=-3, scarf=54,
             phase=0.25),
        Pose(feet=((-17, 48), (13, 40)), arms=(-62, 112), drop=-1, lean=2, flare=-1, scarf=42,
             flutter=3, phase=0.5),
        Pose(feet=((-18, 45), (14, 40)), arms=(-72, 112), flare=1, scarf=22, flutter=3,
             phase=0.75),
        Pose(feet=((-16, 45), (14, 44)), arms=(-84, 104), lean=-1, flare=3, scarf=0, flutter=3),
    ]


def fall():
    return [
        Pose(feet=((-11 - 1.5 * sin(2 * pi * t), 48), (10 + 1.5 * cos(2 * pi * t), 50)),
             arms=(-92, 104 + 5 * sin(2 * pi * t)), lean=-3, flare=5 + sin(2 * pi * t),
             scarf=-30, flutter=4, phase=t)
        for t in cycle(4)
    ]


def land():
    feet = ((-9, GROUND), (9, GROUND))
    return [
        Pose(feet=feet, arms=(-62, 66), drop=10, lean=7, flare=6, scarf=-6),
        Pose(feet=feet, arms=(-44, 46), drop=7, lean=5, flare=4, scarf=20, phase=0.3),
        Pose(feet=feet, arms=(-16, 12), drop=3, lean=2, flare=1, scarf=40, phase=0.6),
    ]


def turn():
    return [Pose(turn=t, arms=(-46 * t, 46 * t), scarf=34 - 12 * t, phase=t / 2)
            for t in (0.25, 0.5, 0.75, 1)]


def movements():
    return {
        "Idle": idle(),
        "Blink": [replace(idle()[6], blink=True)],
        "IdleUphill": [on_slope(pose, 25) for pose in idle()[::2]],
        "IdleDownhill": [on_slope(pose, -25) for pose in idle()[::2]],
        "Walk": walk(),
        "WalkUphill": [on_slope(pose, 25) for pose in walk()],
        "WalkDownhill": [on_slope(pose, -25) for pose in walk()],
        "Jump": jump(),
        "Fall": fall(),
        "Land": land(),
        "Turn": turn(),
    }
