#include "platform/audio/sound.h"
#include "platform/data/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Measures the clips that the build makes, for the faults that an ear would find in a changed score or recipe.

namespace strivane::test {
namespace {

constexpr int kMoment = kSampleRate / 20;

/// One channel of a clip. Frames before the first count back from the end, as in a loop.
struct Wave {
    const Sound& sound;
    int channel;

    int Frames() const { return static_cast<int>(sound.Frames()); }
    double operator[](int frame) const {
        return sound.samples[(frame + Frames()) % Frames() * sound.channels + channel] / kFullScale;
    }

    /// In decibels below full scale.
    double Level(int from, int frames) const {
        double energy = 0;
        for (int i = from; i < from + frames; ++i) {
            energy += std::pow((*this)[i], 2);
        }
        return 10 * std::log10(energy / frames);
    }

    /// How sharply the wave bends on its way to this frame; a click is a sharp bend.
    double Bend(int frame) const { return std::abs((*this)[frame] - 2 * (*this)[frame - 1] + (*this)[frame - 2]); }
};

void ExpectSeamlessLoop(const Wave& wave) {
    double sharpestBefore = 0;
    for (int i = -kSampleRate / 500; i < 0; ++i) {
        sharpestBefore = std::max(sharpestBefore, wave.Bend(i));
    }
    EXPECT_LT(wave.Bend(0), 1.5 * sharpestBefore) << "a click at the seam";
    EXPECT_GT(wave.Level(-4 * kMoment, 4 * kMoment), wave.Level(0, wave.Frames()) - 12) << "a gap at the seam";
}

void ExpectCleanEffect(const Wave& wave) {
    double loudest = wave.Level(0, kMoment);
    for (int from = 0; from + kMoment <= wave.Frames(); from += kMoment / 2) {
        loudest = std::max(loudest, wave.Level(from, kMoment));
    }
    EXPECT_NEAR(loudest, -20, 9);
    EXPECT_GT(wave.Level(0, kMoment), loudest - 20) << "it starts late";
    EXPECT_LT(std::abs(wave[0]) + std::abs(wave[-1]), 0.005) << "a click at one end";
}

TEST(ClipsTest, AreEvenlyLoudAndFreeOfClicksAndClipping) {
    Resources content;
    content.MountFolder(InstalledContentFolder());
    const std::vector<std::string> paths = content.List("sounds");
    ASSERT_FALSE(paths.empty());

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Sound sound = DecodeWav(content.Read(path), path);
        const auto [lowest, highest] = std::ranges::minmax(sound.samples);
        EXPECT_LT(std::max<int>(-lowest, highest), 0.85 * kFullScale) << "its peaks are squashed";

        const Wave wave{sound, sound.channels - 1};
        if (path.starts_with("sounds/music/")) {
            // The race's piece is made quieter, for its loud drums, and its mixer group lifts it back.
            EXPECT_NEAR(wave.Level(0, wave.Frames()), path.ends_with("race.wav") ? -30 : -27, 1.5);
            ExpectSeamlessLoop(wave);
        } else if (path.ends_with("drone.wav")) {
            ExpectSeamlessLoop(wave);
        } else {
            ExpectCleanEffect(wave);
        }
    }
}

} // namespace
} // namespace strivane::test
