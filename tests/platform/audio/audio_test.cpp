/*
 * Records what the engine mixes while time is stepped and compares the samples with values worked
 * out by hand. The fixture writes a mixer table and two simple clips, then restarts the engine
 * with them. Tests set up sources, groups and levels, and read either a whole recording or just
 * its last sample. The last test runs against audio drivers instead of a recording.
 */
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/data/data_node.h"
#include "support/engine_fixture.h"
#include "support/scoped_variable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <thread>

namespace strivane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Two clips of half a second whose samples tell what was done to them: "flat" stays at 1000, "ramp" counts its frames.
class AudioTest : public EngineFixture {
protected:
    static constexpr int kClipFrames = kSampleRate / 2;

    AudioTest() {
        // Music has a trim of -20 decibels, a factor of 0.1, so "flat" is heard at 100 through it
        // and at 1000 through Effects, the default group. Levels are set by the exposed name,
        // which may differ from the group's: Main is Music, and Effect is Effects.
        WriteContent("tables/Mixer.yaml", R"(
default: Effects
groups:
  - {name: Master, exposed: Master}
  - {name: Music, parent: Master, exposed: Main, trim: -20}
  - {name: Effects, parent: Master, exposed: Effect})");
        Sound sound{.channels = 1, .samples = std::vector<std::int16_t>(kClipFrames, 1000)};
        WriteContent("sounds/flat.wav", EncodeWav(sound));
        // Each frame holds its own index, so a recorded sample tells the place in the clip.
        std::iota(sound.samples.begin(), sound.samples.end(), 0);
        WriteContent("sounds/ramp.wav", EncodeWav(sound));
        // Comes last, so that the engine starts with the table and the sounds already in place.
        RestartEngine();
    }

    AudioSource& Source(const std::string& fields) {
        return Spawn("AudioSource: {" + fields + "}").Require<AudioSource>();
    }

    // Listening moves the game on by the same time, so clips play further with every call, also
    // with those made through Heard(). The samples are stereo, left and right in turn.
    std::vector<std::int16_t> Listen(double seconds) {
        Audio::Get().StartRecording();
        StepSeconds(seconds);
        return Audio::Get().FinishRecording().samples;
    }

    /// The output a tenth of a second on, when every glide is over.
    int Heard() { return Listen(0.1).back(); }
};

TEST_F(AudioTest, AClipEndsAndALoopGoesRoundInRealTime) {
    // With the clock's scale at 0 game time stands still, yet both clips must go on.
    Clock::SetScale(0);
    AudioSource& once = Source("clip: flat, playOnEnable: true");
    AudioSource& loop = Source("clip: ramp, loop: true");
    loop.Play();
    StepSeconds(0.4);
    EXPECT_THAT(Audio::Get().AudibleClips(), ElementsAre("flat", "ramp"));
    StepSeconds(0.2);
    EXPECT_FALSE(once.IsPlaying());

    const auto samples = Listen(1);
    ASSERT_NEAR(samples.size(), 2 * kSampleRate, 2);
    // 0.6 s have been played of a loop of 0.5 s, so the recording starts 0.1 s into the second
    // lap.
    EXPECT_NEAR(samples[0], 0.1 * kSampleRate, 1);
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // Two samples back is the frame before in the same channel. Each frame is one more than
        // the last, and the clip's end is followed by 0 with no frame lost or repeated.
        ASSERT_EQ(samples[i], (samples[i - 2] + 1) % kClipFrames) << i;
    }

    loop.Play();
    // Going on from the old place would give about 0.2 * kSampleRate, and a second voice on top of
    // the first would give the sum of both.
    EXPECT_NEAR(Heard(), 0.1 * kSampleRate, 2) << "playing again starts over, and does not double";
}

TEST_F(AudioTest, VolumeGroupsAndLevelsMultiply) {
    AudioSource& music = Source("clip: flat, group: Music, loop: true, playOnEnable: true");
    AudioMixer& mixer = AudioMixer::Get();
    EXPECT_EQ(Heard(), 100);
    // Must not be heard in the result, since the source plays in Music and not in Effects.
    mixer.SetLevel("Effect", AudioMixer::kSilent);
    mixer.SetLevel("Main", AudioMixer::Decibels(2));
    mixer.SetLevel("Master", 20);
    tween::Volume(music, 0.25f, 0.05f);
    // 1000 * 0.1 for the trim, * 2 for Main, * 10 for the 20 decibels of Master and * 0.25 for the
    // volume makes 500. The tween takes 0.05 s and is over when Heard() takes its sample.
    EXPECT_EQ(Heard(), 500);
    music.mute = true;
    EXPECT_EQ(Heard(), 0);
    music.mute = false;
    mixer.SetLevel("Main", AudioMixer::Decibels(0));
    EXPECT_EQ(Heard(), 0);
    // The loop still plays, but at no volume it does not count as audible.
    EXPECT_THAT(Audio::Get().AudibleClips(), ElementsAre());
}

TEST_F(AudioTest, AVolumeSetInTheFrameOfPlayHoldsFromTheFirstSample) {
    Source("clip: flat, playOnEnable: true").volume = 0;
    EXPECT_EQ(std::ranges::max(Listen(0.1)), 0);
}

TEST_F(AudioTest, ASourceFadesWithDistanceOnlyIfItHasARange) {
    Spawn("{position: [0, 0, 100], AudioListener: {}}");
    AudioSource& source = Source("clip: flat, loop: true, playOnEnable: true, range: [10, 30]");
    // The listener is at z = 100, so the distances are 5, 20 and 40. Nearer than 10 nothing is
    // lost, and beyond 30 nothing is left. At 20, halfway through the range, the gain is 0.5
    // squared, which gives 250.
    for (const auto& [z, expected] : {std::pair{95, 1000}, {80, 250}, {60, 0}}) {
        source.GetObject().SetPosition({0, 0, z});
        EXPECT_EQ(Heard(), expected) << z;
    }
    source.range.reset();
    EXPECT_EQ(Heard(), 1000);
}

TEST_F(AudioTest, OneShotsOverlapAndOutliveTheirSource) {
    AudioSource& bomb = Source("clip: ramp, loop: true, playOnEnable: true, volume: 0.5");
    bomb.PlayOneShot({"flat"});
    bomb.PlayOneShot({"flat"});
    bomb.GetObject().Destroy();
    // Two shots of 1000 at the source's volume of 0.5 add up to 1000. The ramp adds nothing, as it
    // ended with its source.
    EXPECT_EQ(Heard(), 1000);
    StepSeconds(0.5);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioTest, APausedSourceOrGameIsSilentAndKeepsItsPlace) {
    AudioSource& source = Source("clip: ramp, playOnEnable: true");
    const int before = Heard();
    source.Pause();
    // Longer than the whole clip, so a source that moved on while paused would have ended by now.
    StepSeconds(1);
    EXPECT_EQ(Heard(), 0);
    source.Resume();
    engine->SetPaused(true);
    StepSeconds(1);
    EXPECT_EQ(Heard(), 0);
    engine->SetPaused(false);
    // Only two tenths of a second were really played, one before the pauses and one now, so the
    // ramp stands at twice the first value.
    EXPECT_NEAR(Heard(), 2 * before, 3);
}

TEST_F(AudioTest, StartingAndStoppingALoopDoesNotClick) {
    Audio::Get().StartRecording();
    // Records a moment of silence first, so that the start of the clip is part of what is checked.
    Step();
    AudioSource& source = Source("clip: flat, loop: true, playOnEnable: true");
    Step(2);
    source.Stop();
    Step(2);
    const auto samples = Audio::Get().FinishRecording().samples;
    EXPECT_EQ(std::ranges::max(samples), 1000);
    EXPECT_EQ(samples.back(), 0);
    // Switched at once, "flat" would jump between 0 and 1000. No two neighbouring samples may
    // differ by more than 10, while the maximum above shows that full volume is still reached.
    EXPECT_EQ(std::ranges::adjacent_find(samples, [](int a, int b) { return std::abs(a - b) > 10; }), samples.end());
}

TEST_F(AudioTest, TooMuchSoundIsTurnedDownRatherThanClipped) {
    WriteContent("sounds/loud.wav", EncodeWav({.channels = 1, .samples = {20000, -10000}}));
    // 20 decibels are a factor of 10, so the peak of 20000 would become 200000, far beyond the
    // 32767 that a sample can hold.
    AudioMixer::Get().SetLevel("Effect", 20);
    Source("clip: loud, loop: true, playOnEnable: true");
    // Called only for the time it takes, so that the gain has settled before the measurement.
    Heard();
    const auto [lowest, highest] = std::ranges::minmax(Listen(0.1));
    EXPECT_THAT(highest, testing::AllOf(testing::Gt(25000), testing::Lt(30000)));
    EXPECT_NEAR(lowest, -highest / 2, 100) << "the wave keeps its shape";
}

TEST_F(AudioTest, MistakesAreReportedAndPlayNothing) {
    EXPECT_THAT([&] { Source("clip: absent"); }, ThrowsMessage<DataError>(HasSubstr("no sound 'absent'")));
    EXPECT_THAT([&] { Source("group: Absent"); }, ThrowsMessage<DataError>(HasSubstr("no mixer group 'Absent'")));

    const std::string whole = EncodeWav({.samples = {1, 2, 3, 4}});
    // Every shorter beginning of the file must be refused, whether the cut falls in the header or
    // in the samples.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(DecodeWav(whole.substr(0, size), "cut"), DataError);
    }
    // A clip without samples is found, so the source can be made; it is logged and does not play,
    // even as a loop.
    WriteContent("sounds/damaged.wav", EncodeWav({}));
    EXPECT_FALSE(Source("clip: damaged, loop: true, playOnEnable: true").IsPlaying());
    EXPECT_TRUE(Logged("sounds/damaged.wav"));
}

TEST_F(AudioTest, SoundsRunTheirCourseWithOrWithoutADevice) {
    options.interactive = true;
    for (const std::string driver : {"dummy", "absent"}) {
        // Has to be set before the restart, in which the engine chooses its audio driver. "dummy"
        // is SDL's driver without hardware, while "absent" names none, so no device can be opened.
        const ScopedVariable variable("SDL_AUDIODRIVER", driver);
        RestartEngine();
        const AudioSource& source = Source("clip: flat, playOnEnable: true");
        // A device plays by its own clock, so no number of frames is sure to be enough.
        while (source.IsPlaying()) {
            Step();
            std::this_thread::yield();
        }
        EXPECT_EQ(Logged("Playing without sound"), driver == "absent");
    }
}

} // namespace
} // namespace strivane::test
