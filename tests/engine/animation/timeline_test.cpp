/*
 * Plays TimelineDirector scenes and checks what their tracks do to the bound nodes. SpellingTrack
 * is registered just for these tests: its behaviour appends to the bound node's tag, so the order
 * and number of calls can be read as one string. Load puts the given tracks on a director that
 * plays on start and tags its own node when it finishes.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_track.h"
#include "engine/animation/timeline_director.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes its calls into the tag of the bound node: "(" to play, a letter a frame, ")" to stop.
struct SpellingBehavior final : ClipBehavior {
    SpellingBehavior(Ref<Node> node, std::string letter) : node(node), letter(letter) {}
    void OnPlay() override { Write("("); }
    void OnFrame(float) override { Write(letter); }
    void OnStop() override { Write(")"); }
    // Throws when the node has been destroyed, which one of the tests below relies on.
    void Write(const std::string& text) { node->SetTag(node->Tag() + text); }

    Ref<Node> node;
    std::string letter;
};

struct SpellingClip {
    // Makes the member known under its YAML name; a key not described here, such as Leter, is
    // reported as a mistake.
    static void Describe(TypeInfo<SpellingClip>& type) {
        type.Field("Letter", &SpellingClip::letter);
    }
    std::unique_ptr<ClipBehavior> CreateBehavior(Ref<Node> node) const {
        return std::make_unique<SpellingBehavior>(node, letter);
    }

    std::string letter;
};

class SpellingTrack final : public TrackOf<SpellingClip, Node> {};
REGISTER_TRACK(SpellingTrack);

struct Timelines : testing::Test {
    /// The timeline stands at time 0 when this returns.
    void Load(const std::string& tracks) {
        // The tracks are pasted in as they are, so they must begin with a line break and be
        // indented to sit under Tracks.
        app.LoadScene(R"(
- name: Moon
- name: Stage
  TimelineDirector:
    PlayOnStart: true
    OnFinished: tag finished
    Tracks:)" + tracks);
        moon = app.NodeAt("Moon");
        director = app.Get<TimelineDirector>("Stage");
        app.Step();
    }

    bool HasFinished() const { return director->GetNode().Tag() == "finished"; }

    support::TestApp app;
    Ref<Node> moon;
    Ref<TimelineDirector> director;
};

TEST_F(Timelines, ActivateAndAnimateTheirBindings) {
    Load(R"(
      - ActivationTrack: {Binding: Moon, Clips: [{Start: 1, Length: 1}, {Start: 2.5, Stay: true}]}
      - AnimationTrack: {Binding: Moon, Clips: {Start: 1, Keys: {y: {0: -4, 2: 4}}}}
)");
    EXPECT_FALSE(moon->IsActive());
    // At 1.5 s the first clip, from 1 to 2 s, is on, and the animation is a quarter through: −4 +
    // 8 × 0.25 = −2.
    app.Run(1.5);
    EXPECT_TRUE(moon->IsActive());
    EXPECT_NEAR(moon->Position().y, -2, 1e-4);
    // 2.25 s lies in the gap between the two activation clips.
    app.Run(0.75);
    EXPECT_FALSE(moon->IsActive());
    EXPECT_FALSE(HasFinished());
    // At 3 s the animation's two seconds of keys are over, which ends the timeline; Stay keeps
    // Moon active beyond that.
    app.Run(0.75);
    EXPECT_TRUE(moon->IsActive());
    EXPECT_EQ(moon->Position().y, 4);
    EXPECT_TRUE(HasFinished());
}

TEST_F(Timelines, SkipNoClipAndStopThoseThatPlay) {
    Load(R"(
      - SpellingTrack:
          Binding: Moon
          Clips: [{Start: 0.02, Length: 9, Letter: b}, {Start: 0.001, Length: 0.001, Letter: a}]
)");
    app.Step(3);
    director->Stop();
    app.Step(3);
    // Clip a begins and ends between two frames and still gets one OnFrame. Clip b is shown at
    // 0.033 and 0.05 s, and Stop adds its closing bracket.
    EXPECT_EQ(moon->Tag(), "(a)(bb)");
    director->Play();
    app.Step(2);
    // Play starts again at 0, and the second step reaches 0.017 s, where b has not begun.
    EXPECT_EQ(moon->Tag(), "(a)(bb)(a)");
    EXPECT_FALSE(HasFinished());
}

TEST_F(Timelines, ASignalMayPauseOrDeactivateItsOwnTimeline) {
    Load(R"(
      - SignalTrack: {0.501: TimelineDirector.Pause, 0.502: "Moon:x 1", 1: active false, 1.1: "Moon:x 2"}
)");
    app.Run(2);
    // The signal at 0.502 s falls into the same frame as the pause but has to wait for Resume.
    EXPECT_EQ(moon->Position().x, 0);
    director->Resume();
    app.Run(2);
    // Deactivating at 1 s keeps the signal at 1.1 s from running and does not count as finishing.
    EXPECT_EQ(moon->Position().x, 1);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(HasFinished());
}

TEST_F(Timelines, AClipThatThrowsDoesNotHoldUpTheRest) {
    Load(R"(
      - SpellingTrack: {Binding: Moon, Clips: {Start: 0.5}}
)");
    moon->DestroyNow();
    app.Run(1);
    // A clip without length gets one OnPlay, one OnFrame and one OnStop, and each throws because
    // Moon is gone.
    EXPECT_EQ(app.log.TakeErrors().size(), 3);
    EXPECT_TRUE(HasFinished());
}

TEST_F(Timelines, MistakesStopTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"SpeltTrack: []", "SpeltTrack"},
        {"SpellingTrack: [{Letter: a}]", "Binding"},
        {"SpellingTrack: {Binding: ., Clips: {Leter: a}}", "Leter"},
        {"SignalTrack: {-1: Destroy}", "negative"},
    };
    for (const auto& [track, word] : cases) {
        app.LoadScene(std::string("- TimelineDirector: {Tracks: [{") + track + "}]}");
        EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr(word)));
    }
}

}  // namespace
}  // namespace engine
