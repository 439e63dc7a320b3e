/*
 * Plays generated tones through the engine and judges them by the mixed samples, not by ear.
 * Mixing also moves the sounds forward, so a test can mix a stretch, count its periods or measure
 * its loudness, and then ask for a sound's state. Where there is no sound card, update alone lets
 * the time pass. Every test holds a Sounds, through which it writes the files that it plays.
 */
#include <cstdlib>
#include <filesystem>
#include <span>

#include <gmock/gmock.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Missing.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sounds.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

AudioEngine& audio() {
    return AudioEngine::instance();
}

int countPeriods(const std::vector<float>& stereo) {
    int periods = 0;
    // Left and right samples alternate, so steps of two stay on the left channel. A period is
    // counted where the wave climbs past 0.1, which keeps faint noise around zero from counting.
    for (size_t i = 2; i < stereo.size(); i += 2) periods += stereo[i - 2] < 0.1F && stereo[i] >= 0.1F;
    return periods;
}

TEST(AudioEngineTest, PlaysAFileWholeAtItsOwnPitchAndOnce) {
    const Sounds sounds;
    for (const int rate : {44100, 22050}) {
        const int id = audio().play2d(sounds.writeTone(std::to_string(rate) + ".mp3", 3, rate));
        // A file played at the wrong rate would give twice or half as many periods.
        EXPECT_NEAR(countPeriods(audio().mix(2.9F)), 2.9 * Sounds::kHertz, 2);
        EXPECT_EQ(audio().getState(id), SoundState::Playing);
        // 2.9 and 0.15 seconds together pass the tone's end at 3.
        audio().mix(0.15F);
        EXPECT_EQ(audio().getState(id), SoundState::Finished);
        // Resuming everything must not bring a finished sound back.
        audio().resumeAll();
        EXPECT_EQ(Sounds::listen(), 0);
    }
}

TEST(AudioEngineTest, WithoutASoundCardSoundsStillEndOnTime) {
    // OpenAL Soft reads this variable when it looks for a driver, so it has to be set before
    // anything is opened. No driver has this name, so no device is found.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    const Sounds sounds(false);
    const LogCapture log;
    EXPECT_FALSE(audio().open(Output::Device));

    const int once = audio().play2d(sounds.writeTone("once.mp3", 0.5F));
    audio().play2d(sounds.writeTone("loop.mp3", 0.1F), true);
    audio().update(0.4F);
    audio().pause(once);
    // These ten seconds pass during the pause and must not count towards the sound's half second.
    audio().update(10);
    EXPECT_EQ(audio().getState(once), SoundState::Paused);
    audio().resume(once);
    // 0.4 and 0.09 make 0.49 seconds, just short of the end. The next 0.02 go past it, and only
    // the loop is left.
    audio().update(0.09F);
    EXPECT_THAT(audio().getPlayingFiles(), ElementsAre("once.mp3", "loop.mp3"));
    audio().update(0.02F);
    EXPECT_THAT(audio().getPlayingFiles(), ElementsAre("loop.mp3"));
}

TEST(AudioEngineTest, ALoopHasNoGapsHoweverLongItRuns) {
    const Sounds sounds;
    // The tone lasts exactly 100 periods, so its end meets its beginning in the middle of an even
    // wave.
    audio().play2d(sounds.writeTone("loop.mp3", 100.0F / Sounds::kHertz), true);
    const std::vector<float> samples = audio().mix(4);

    // The samples of one period, counted for both channels. A window this short shows even a brief
    // gap as a drop in loudness.
    constexpr size_t kPeriod = 2 * AudioEngine::kLoopbackRate / Sounds::kHertz;
    for (size_t start = kPeriod; start + kPeriod <= samples.size(); start += kPeriod) {
        ASSERT_NEAR(Sounds::loudness(std::span(samples).subspan(start, kPeriod)), 1, 0.2) << "at " << start;
    }
    EXPECT_NEAR(countPeriods(samples), 4 * Sounds::kHertz, 1);
}

TEST(AudioEngineTest, ALongFrameDoesNotCutOffASoundsEnd) {
    const Sounds sounds;
    const int id = audio().play2d(sounds.writeTone("word.mp3", 0.2F));
    // The frame is longer than the sound. The sound counts as finished afterwards, yet its samples
    // must still be heard in full.
    audio().update(0.3F);
    EXPECT_EQ(audio().getState(id), SoundState::Finished);
    EXPECT_NEAR(Sounds::listen(), 1, 0.05);
}

TEST(AudioEngineTest, TheGlobalFactorScalesAllButThoseThatOptOut) {
    const Sounds sounds;
    const std::string tone = sounds.writeTone("tone.mp3", 5);
    const int id = audio().play2d(tone, false, 0.5F);
    EXPECT_NEAR(Sounds::listen(), 0.5, 0.03);
    audio().setAllVolume(0.5F);
    // The sound's own 0.5 times the common 0.5.
    EXPECT_NEAR(Sounds::listen(), 0.25, 0.03);
    // Silences all but the sound named, which therefore stays at 0.25.
    audio().setAllVolume(0, id);
    EXPECT_NEAR(Sounds::listen(), 0.25, 0.03);
    // 7 is cut down to 1, and Ignore frees the sound from the common factor, so the 0.25 set below
    // doesn't reach it.
    audio().setVolume(id, 7, VolumeFactor::Ignore);
    EXPECT_EQ(audio().getVolume(id), 1);
    audio().setAllVolumeValue(0.25F);
    EXPECT_NEAR(Sounds::listen(), 1, 0.05);

    audio().stop(id);
    // A sound started later takes on the factor that is already set.
    audio().play2d(tone);
    EXPECT_NEAR(Sounds::listen(), 0.25, 0.03);
}

TEST(AudioEngineTest, PausesResumesAndStopsAllButOne) {
    const Sounds sounds;
    const int quiet = audio().play2d(sounds.writeTone("quiet.mp3", 5), false, 0.25F);
    const int loud = audio().play2d(sounds.writeTone("loud.mp3", 5));
    audio().pauseAllExcept(quiet);
    EXPECT_NEAR(Sounds::listen(), 0.25, 0.03);
    audio().pauseAll();
    // Both are paused by now, and only the loud one comes back.
    audio().resumeAllExcept(quiet);
    EXPECT_NEAR(Sounds::listen(), 1, 0.05);
    audio().stopAllExcept(loud);
    EXPECT_EQ(audio().getState(quiet), SoundState::Finished);
    // The loud sound is still playing here, and giving up its file must silence it.
    audio().uncache("loud.mp3");
    EXPECT_EQ(Sounds::listen(), 0);
}

TEST(AudioEngineTest, AMissingOrDamagedFileGivesNoSoundAndOneLogLine) {
    const Sounds sounds;
    sounds.files.write("damaged.mp3", "not a sound at all");
    sounds.files.write("empty.mp3", "");
    for (const char* file : {"missing.mp3", "damaged.mp3", "empty.mp3"}) {
        // A new capture for each file: preloading and playing both fail, but together they may log
        // only one line.
        const LogCapture log;
        EXPECT_FALSE(audio().preload(file));
        EXPECT_EQ(audio().play2d(file), AudioEngine::kNoSound);
        EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr(file)));
    }
    // The other two files exist and only fail to decode, so they don't count as missing.
    EXPECT_THAT(getMissing(), ElementsAre("missing.mp3"));
    EXPECT_THAT(audio().getPlayingFiles(), IsEmpty());
}

TEST(AudioEngineTest, ASoundCutShortPlaysWhatIsLeftAndIsLoggedOnce) {
    const Sounds sounds;
    const std::string path = sounds.files.path(sounds.writeTone("cut.mp3", 1));
    // Half of the file still starts like a proper sound and then breaks off.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const LogCapture log;
    // The second round shows that playing the file again adds no second log line.
    for (int play = 0; play < 2; ++play) {
        audio().play2d("cut.mp3");
        EXPECT_GT(countPeriods(audio().mix(1.2F)), 0);
    }
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("cut.mp3")));
}

}  // namespace
}  // namespace engine
