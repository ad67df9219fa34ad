"""Work on sound: arrays of frames, each a left and a right sample between -1 and 1."""

import numpy as np

from job import BakeError, run

RATE = 44100
RAW = ["-t", "f32", "-r", RATE, "-c", 2]  # how sox reads and writes our arrays


def gain(decibels):
    return 10 ** (decibels / 20)


def from_bytes(data):
    return np.frombuffer(data, np.float32).reshape(-1, 2)


def synthesise(recipe):
    """Sound from the arguments of sox's synth effect, and any effects after them."""
    return from_bytes(run("sox", "-R", "-r", RATE, "-n", *RAW, "-", "synth", *recipe.split()))


def softened(sound):
    """Takes away the offset and rumble that some samples have, and the edge of their attack."""
    filters = ["highpass", 35, "lowpass", -1, 3500]
    return from_bytes(run("sox", *RAW, "-", *RAW, "-", *filters, feed=sound.tobytes()))


def mix(layers):
    total = np.zeros((max(len(layer) for layer in layers), 2), np.float32)
    for layer in layers:
        total[: len(layer)] += layer
    return total


def at_loudness(sound, decibels):
    """Scales a sound by its louder passages, so that rests do not count."""
    window = RATE // 4
    powers = np.array([np.mean(sound[i : i + window] ** 2) for i in range(0, len(sound), window)])
    if powers.max() == 0:
        raise BakeError("a voice is silent; is it outside its instrument's range?")
    sounding = powers[powers > powers.max() / 100]
    return sound * np.float32(gain(decibels) / np.sqrt(np.percentile(sounding, 90)))


def at_peak(sound, decibels):
    return sound * (gain(decibels) / np.abs(sound).max())


def centred(sound):
    """Balances and narrows a sampled instrument, which would be hollow on a single speaker."""
    levels = np.sqrt(np.mean(sound**2, axis=0))
    balanced = sound * (levels.mean() / np.maximum(levels, 1e-12))
    return 0.75 * balanced + 0.25 * balanced[:, ::-1]


def room_response(seconds):
    """Noise that dies away, the highs sooner than the lows, as in a wooden hall."""
    frames = int(seconds * RATE)
    time = np.arange(frames)[:, None] / RATE
    spectrum = np.fft.rfft(np.random.default_rng(1).standard_normal((frames, 2)), axis=0)
    hertz = np.fft.rfftfreq(frames, 1 / RATE)[:, None]
    response = np.zeros((frames, 2))
    for low, high, lasts in [(140, 900, 1.0), (900, 2500, 0.75), (2500, 6000, 0.4)]:
        band = np.fft.irfft(spectrum * ((hertz >= low) & (hertz < high)), frames, axis=0)
        band /= np.sqrt(np.mean(band**2))
        response += band * gain(-60 * time / (seconds * lasts))
    response *= np.clip((time - 0.015) / 0.03, 0, 1)  # the direct sound arrives first
    return centred(response)


def reverberate(sound, seconds, wet):
    """Adds a room whose echo lasts `seconds`, at `wet` times the level of the sound itself."""
    response = room_response(seconds)
    size = 1 << (2 * len(response)).bit_length()
    step = size - len(response)
    spectrum = np.fft.rfft(response, size, axis=0)
    echo = np.zeros((len(sound) + size, 2), np.float32)
    for start in range(0, len(sound), step):
        block = np.fft.rfft(sound[start : start + step], size, axis=0)
        echo[start : start + size] += np.fft.irfft(block * spectrum, size, axis=0)
    echo *= wet * np.sqrt(np.sum(sound**2) / np.sum(echo**2))
    return mix([sound, echo[: len(sound) + len(response)]])


def as_loop(sound, seconds):
    """Mixes what rings past the end onto the start, so that the seam cannot be heard."""
    frames = round(seconds * RATE)
    laps = [sound[start : start + frames] for start in range(0, len(sound), frames)]
    return mix([np.zeros((frames, 2), np.float32), *laps])


def fall_at_seam(loop):
    """How many dB the last half second of a loop lies below its first."""
    half = RATE // 2
    power = [np.mean(part.astype(np.float64) ** 2) + 1e-12 for part in (loop[:half], loop[-half:])]
    return 10 * np.log10(power[0] / power[1])


def with_ending(sound, seconds):
    """Cuts to a length, fading over the last third but for no more than four seconds."""
    frames = round(seconds * RATE)
    cut = mix([np.zeros((frames, 2), np.float32), sound[:frames]])
    fade = min(frames // 3, 4 * RATE)
    cut[-fade:] *= np.cos(np.linspace(0, np.pi / 2, fade))[:, None] ** 2
    return cut


def write_ogg(sound, path, quality):
    # The encoder overshoots a little, so leave it room.
    if np.abs(sound).max() > gain(-2):
        sound = at_peak(sound, -2)
    samples = sound.astype(np.float32).tobytes()
    run("sox", "-R", *RAW, "-", "-C", quality, "--comment", "", path, feed=samples)
