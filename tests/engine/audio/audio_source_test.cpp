/*
 * Plays clips through the test app and checks the result against a tone known by formula. A test
 * writes the bytes of a sound as an asset, loads a scene with one source that names it, and runs
 * frames; it then judges the recorded samples, the source's position or the errors logged. One
 * distance function covers volume, gaps and silence alike. Faults are expected once per clip,
 * however often it is played or asked for its length. The last two tests work on the speakers and
 * the mixer directly, without an app.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numbers>
#include <thread>

#include "base/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_recorder.h"
#include "engine/audio/speakers.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "support/engine/test_app.h"
#include "support/source_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// sox -r 44100 -n -c 2 -C 8 tone.ogg synth 1 sine 441 vol 0.5
std::filesystem::path ToneFile() {
    return support::SourceFolder() / "tests/engine/audio/tone.ogg";
}

/// How far a recording strays from that tone at `volume`, once the mixer's first ramp is over.
double DistanceFromTone(const std::vector<float>& samples, double volume) {
    // The samples are interleaved stereo, so i / 2 is the frame, and both channels carry the same
    // tone. At 44100 Hz a sine of 441 Hz repeats every 100 frames: samples 650 and 651 are frame
    // 325, which is 3.25 periods in, where the tone is at its peak of 0.5. The result is the worst
    // single sample, so one short click or gap is enough to raise it.
    double distance = 0;
    for (std::size_t i = 512; i < samples.size(); ++i) {
        const double tone = 0.5 * std::sin(2 * std::numbers::pi * double(i / 2) / 100);
        distance = std::max(distance, std::abs(samples[i] - volume * tone));
    }
    return distance;
}

class AudioSourceTest : public testing::Test {
protected:
    // The asset is written before the scene that names it is loaded. The scene refers to it
    // without the extension, while errors give the file name, Clip.ogg.
    Ref<AudioSource> SourceOf(std::string_view bytes) {
        app.WriteAsset("Clip.ogg", bytes);
        app.LoadScene("- {name: Speaker, AudioSource: {Clip: Clip}}");
        return app.Get<AudioSource>("Speaker");
    }

    support::TestApp app;
    const std::string tone = *base::ReadFile(ToneFile());
};

TEST_F(AudioSourceTest, ALoopIsMixedAtItsVolumeWithoutAGapHoweverLongAFrameIs) {
    const auto source = SourceOf(tone);
    SoundRecorder& recorder = The<Sound>().Record();
    source->SetVolume(0.5f);
    source->SetLoops(true);
    source->Play();
    app.Run(1.5);
    // This one frame lasts longer than the clip of one second, so more than one round has to be
    // mixed within it.
    App().RunFrame(2);

    const auto samples = recorder.TakeSamples();
    // 1.5 s and 2 s make 3.5 s, with two samples for each moment, one per channel.
    EXPECT_NEAR(samples.size(), 3.5 * 2 * SoundRecorder::Rate, 4);
    EXPECT_LT(DistanceFromTone(samples, 0.5), 0.01);
}

TEST_F(AudioSourceTest, FallsSilentAtItsEndAndWithItsNode) {
    const auto source = SourceOf(tone);
    SoundRecorder& recorder = The<Sound>().Record();
    // The two steps and the first TakeSamples drop what was recorded around the change just made.
    // At volume 0 the tone's term vanishes, so the distance is simply the loudest sample.
    const auto loudnessOfNext = [&](double seconds) {
        app.Step(2);
        recorder.TakeSamples();
        app.Run(seconds);
        return DistanceFromTone(recorder.TakeSamples(), 0);
    };

    source->SetLoops(true);
    source->Play();
    app.Run(1.8);
    source->SetLoops(false);  // the third round is queued by now
    // The first window ends just before the 2 s mark, where the second round is over, and the
    // second begins just after it. Silence there means that the round already queued must not be
    // heard once looping is off.
    EXPECT_NEAR(loudnessOfNext(0.15), 0.5, 0.02);
    EXPECT_LT(loudnessOfNext(0.3), 0.001);

    source->Play();
    EXPECT_NEAR(loudnessOfNext(0.1), 0.5, 0.02);
    source->GetNode().Destroy();
    EXPECT_LT(loudnessOfNext(0.3), 0.001);
}

TEST_F(AudioSourceTest, FollowsRealTimeWithoutAnyDevice) {
    const auto source = SourceOf(tone);
    // Game time stands still at scale 0, yet the position has to advance.
    The<Time>().SetScale(0);
    source->SetLoops(true);
    source->Play();
    app.Run(2.25);
    // After 2.25 s a clip of one second is a quarter into its third round. A further 0.7 s brings
    // it to 0.95, and the last 0.1 s takes it past its end.
    EXPECT_NEAR(source->Position(), 0.25, 0.001);

    source->SetLoops(false);
    app.Run(0.7);
    EXPECT_NEAR(source->Position(), 0.95, 0.001);
    app.Run(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AFileThatIsNoSoundIsReportedOnce) {
    // The first 100 bytes of the file are too few to open as a sound. The second Play must fail as
    // well, but without a second error.
    const auto source = SourceOf(tone.substr(0, 100));
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("Clip.ogg")));
}

TEST_F(AudioSourceTest, DamageInsideAClipIsReportedOnceAndEndsIt) {
    auto music = *base::ReadFile(support::SourceFolder() / "assets/Audio/Musics/about.ogg");
    // The damage keeps the length and lies well inside the file, so the clip opens and starts, and
    // the fault is met only in the middle of playing.
    music.replace(20'000, 100, 100, 'x');
    const auto source = SourceOf(music);
    The<Sound>().Record();
    for (int round = 0; round < 2; ++round) {
        source->Play();
        App().RunFrame(5);
    }
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("Clip.ogg")));
}

TEST_F(AudioSourceTest, ALengthReadAheadIsKeptAndItsFaultWaitsToBeReportedOnce) {
    app.WriteAsset("Tone.ogg", tone);
    app.WriteAsset("Noise.ogg", tone.substr(0, 100));
    const Asset<AudioClip> clip = The<Resources>().Load<AudioClip>("Tone");
    const Asset<AudioClip> noise = The<Resources>().Load<AudioClip>("Noise");
    // Both lengths are read on another thread, and join makes that work complete before the clips
    // are used here. The fault of the bad file is kept with its clip, and nothing is logged until
    // the length is asked for.
    std::thread([&] {
        clip->ReadLength();
        noise->ReadLength();
    }).join();
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre());

    // With the file gone, the right length can come only from what was read ahead.
    std::filesystem::remove(clip->File());
    EXPECT_NEAR(clip->Length(), 1, 0.001);
    EXPECT_EQ(noise->Length(), 0);
    EXPECT_EQ(noise->Length(), 0);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("Noise.ogg")));
}

TEST(SpeakersTest, TheFeederTakesAVoiceAndLetsGoOfItWhenItStops) {
    Speakers speakers(Mixer::OpenLoopback(SoundRecorder::Rate));
    const auto voice = std::make_shared<Voice>(std::make_shared<AudioClip>(ToneFile()));
    speakers.Advance({voice}, 0);
    // A count above 1 shows that the speakers hold the voice too. Once it is marked as stopped,
    // the loop below waits for another thread to let go of it.
    EXPECT_GT(voice.use_count(), 1);
    voice->stopped = true;
    while (voice.use_count() > 1)
        std::this_thread::yield();
}

/// The process's resident memory that no file backs, in KiB.
long AnonymousResidentKib() {
    // The entry is a name followed by a number, so reading word by word finds it whatever the
    // spacing. Where there is no such file or entry the result is 0, and a difference of two
    // results is then 0 as well.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "RssAnon:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

// OpenAL clears room for 256 voices as it opens a context, 7.5 MiB in all.
TEST(MixerTest, OpeningHoldsNoRoomForVoicesThatHaveNotPlayed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator lays out blocks of its own";
#endif
    Mixer::OpenLoopback(SoundRecorder::Rate);  // the library's own set-up, once for the process
    const long before = AnonymousResidentKib();
    // The mixer is kept in a variable so that it is still open while memory is measured. The limit
    // is 2 MiB, well under the 7.5 MiB that room for the voices would take.
    const auto mixer = Mixer::OpenLoopback(SoundRecorder::Rate);
    EXPECT_LT(AnonymousResidentKib() - before, 2 * 1024);
}

}  // namespace
}  // namespace engine
