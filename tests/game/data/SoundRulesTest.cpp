/*
 * Checks when the shared sound controller starts, refuses, delays and ends a sound, and how the
 * YVSound gate and the SoundTime timer build on it. A test writes tones for the ids it needs,
 * plays them, lets time pass with wait and then looks at what the controller answers and what the
 * AudioEngine really plays. The controller answers -1 when nothing starts, while the gate answers
 * 0.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioEngine.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/sound/SoundTime.h"
#include "game/data/sound/UtilSound.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/data/sound/YVSound.h"
#include "tests/support/Sounds.h"

namespace hollimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundRulesTest : public testing::Test, protected Sounds {
protected:
    SoundRulesTest() : Sounds(false) {}

    /// Gives each id's files a tone of one second.
    void provide(const SoundIds& ids) const {
        // An id can name several files, separated by colons, and each needs a tone because the
        // play mode decides which one is used.
        SoundIds names;
        for (const std::string& id : ids) sound.split(ConfigDataTemplate<SoundTemplate>::Tem(id)->Files, ':', names);
        for (const std::string& name : names) writeTone(name, 1);
    }

    // Asks the engine and not the controller, so a sound the controller has lost track of still
    // shows up.
    static std::vector<std::string> playing() { return AudioEngine::instance().getPlayingFiles(); }

    // The static helpers and the gate act on this same controller, so the tests can mix their
    // calls with direct ones.
    ZVAudioControllerT<SoundTemplate>& sound = Common::sound;
};

TEST_F(SoundRulesTest, AnUnknownIdOrAMissingFilePlaysNothing) {
    for (const char* id : {UtilSoundKey::m_car_stop, "common:popup", "Common:popup"}) {
        EXPECT_EQ(sound.play(id), -1) << id;
        EXPECT_FALSE(sound.isPlaying(id)) << id;
    }
}

TEST_F(SoundRulesTest, ATimedLoopBlocksItselfUntilItsDurationIsOver) {
    provide({"P001:foam"});
    EXPECT_GT(sound.play("P001:foam"), 0);
    // At 0.85 s the loop still blocks itself, and at 1.05 s it is over. The tone would simply
    // repeat after one second, so the silence comes from the duration.
    wait(0.85F);
    EXPECT_EQ(sound.play("P001:foam"), -1);
    wait(0.2F);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_GT(sound.play("P001:foam"), 0);
}

TEST_F(SoundRulesTest, AVoiceBlocksTheIdsThatNameItForAsLongAsItSounds) {
    provide({"common:role02_happy", "P033:aside_P001In", "common:incite01", "common:incite02"});
    sound.play("common:role02_happy");
    sound.play("common:incite01");
    // The one-second tones are still sounding at 0.9 s. At 1.05 s the first voice has ended, and
    // the incite01 started again in between does not hold the aside back.
    wait(0.9F);
    EXPECT_EQ(sound.play("P033:aside_P001In"), -1);
    EXPECT_EQ(sound.play("common:incite02"), -1);
    EXPECT_GT(sound.play("common:incite01"), 0);
    wait(0.15F);
    EXPECT_GT(sound.play("P033:aside_P001In"), 0);
}

TEST_F(SoundRulesTest, ADelayAndADurationRunDownInTurnButNotWhilePaused) {
    const std::string id = "P001:blower";
    provide({id});
    // The duration is 2 s and the delay 0.5 s. Nothing has started yet when the call returns,
    // hence -1.
    EXPECT_EQ(sound.play(id, 2, 0.5F, true, nullptr, 1), -1);
    wait(0.45F);
    EXPECT_FALSE(sound.isPlaying(id));
    wait(0.2F);
    EXPECT_THAT(playing(), ElementsAre("sound/P001_004.mp3"));

    UtilSoundKey::pause(id);
    wait(5);
    EXPECT_FALSE(sound.isPlaying(id));
    EXPECT_THAT(playing(), IsEmpty());
    UtilSoundKey::resume(id);
    // The sound began at 0.5 s and had run 0.15 s when it was paused. Another 1.7 s make 1.85 s,
    // so it still blocks itself; 0.4 s more pass the 2 s. The 5 s of pause do not count.
    wait(1.7F);
    EXPECT_EQ(UtilSound::play(id, true), -1);
    wait(0.4F);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundRulesTest, NoDelayedSoundOutlivesItsPage) {
    provide({"common:tap"});
    sound.play("common:tap", 0, 0.3F, false, nullptr, 1);
    // Comes before the 0.3 s delay is over, so the waiting sound has to be dropped and not only
    // the ones already heard.
    sound.markAllFinished();
    wait(0.5F);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundRulesTest, ALoopPlayedTwiceCanStillBeStopped) {
    provide({"P002:roleRun"});
    sound.play("P002:roleRun");
    sound.play("P002:roleRun");
    bool done = false;
    // The fade takes 0.2 s and then stops the sound. If the second play had left a loop that the
    // controller no longer knew, the engine would still list it.
    sound.setVolumeFadeTo("P002:roleRun", 0.2F, 0, 0, true, [&] { done = true; });
    wait(0.3F);
    EXPECT_TRUE(done);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundRulesTest, FilesArePickedByThePlayMode) {
    const auto pick = [this](const char* mode, int count) {
        const SoundTemplate row{.Key = mode, .Files = "a:b:c", .PlayMode = mode};
        std::string picks;
        while (count-- > 0) picks += sound.getSoundFilePath(mode, &row);
        return picks;
    };
    EXPECT_EQ(pick("Order", 7), "abcabca");
    const auto repeats = testing::ContainsRegex("aa|bb|cc");
    // In 200 even picks from three files a repeat is all but certain, as is each of the six
    // changes of file looked for below.
    EXPECT_THAT(pick("Random", 200), repeats);
    const std::string picks = pick("NoRepetitionRandom", 200);
    EXPECT_THAT(picks, testing::Not(repeats));
    for (const char* step : {"ab", "ac", "ba", "bc", "ca", "cb"}) EXPECT_THAT(picks, testing::HasSubstr(step));
}

TEST_F(SoundRulesTest, ClearingKeepsTheMusicAndTheKeptIdsAndTheRestLoadsAgain) {
    provide({"common:006", "common:007", "BGM:BGM_02"});
    sound.playBackgroundMusic("BGM:BGM_02", -1);
    sound.play("common:006");
    sound.play("common:007");
    sound.clearAllExcept({"common:006"});
    // Two seconds outlast the one-second tones, so what is heard now is looping. The music stays
    // although the list of kept ids does not name it.
    wait(2);
    EXPECT_THAT(playing(), ElementsAre("sound/BGM_02.mp3", "sound/common_006.mp3"));
    EXPECT_EQ(KVUtils::getBackgroundMusicVolume(), 1);
    EXPECT_TRUE(sound.isPlaying("common:006"));
    EXPECT_GT(sound.play("common:007"), 0);
}

TEST_F(SoundRulesTest, AGatePlaysOnlyWhileOpenAndGivesWayToBlockers) {
    const std::string tap = "common:tap";
    const SoundIds voices = {"common:praise01", "common:praise02"};
    provide({tap, voices[0], voices[1]});
    YVSound gate;
    // A new gate is closed, so even a sound whose file exists is refused.
    EXPECT_EQ(gate.play(tap, false), 0);
    gate.setOpen(true);
    EXPECT_EQ(gate.play(false, tap, false), 0);
    EXPECT_EQ(gate.play(SoundIds{}, false, false), 0);
    EXPECT_THAT(playing(), IsEmpty());

    EXPECT_GT(gate.play(true, voices, true, false, "common:tap"), 0);
    // One of the voices is sounding now. It holds back the list it came from as well as any tap
    // that names the list as blockers.
    EXPECT_EQ(gate.play(voices, true, false), 0);
    EXPECT_EQ(gate.play(tap, &voices, false), 0);
    EXPECT_EQ(gate.play("common:tap", false, "common:hail", &voices), 0);

    YVSound::stop(&voices);
    EXPECT_GT(gate.play(tap, &voices, true), 0);
    EXPECT_EQ(gate.play(tap, true), 0);
    EXPECT_THAT(playing(), ElementsAre("sound/tap.mp3"));
}

TEST_F(SoundRulesTest, ATimerWaitsOutItsCountdownAndItsBlockers) {
    provide({"common:tap", "common:hail"});
    const SoundIds blockers = {"common:hail"};
    SoundTime timer("common:tap", 2, 3);
    timer.setPlayOnceStop(true);
    EXPECT_FALSE(timer.updateTime(1.99F));

    sound.play("common:hail");
    // With the 1.99 s before, 5 s have passed, enough for 2 and 3 together, so only the blocker
    // can keep the tap silent.
    timer.updateAndPlay(3.01F, blockers, false);
    EXPECT_FALSE(sound.isPlaying("common:tap"));
    sound.stop("common:hail");
    // A step of no time is enough, because the countdown that ran out while blocked is not started
    // again.
    timer.updateAndPlay(0, blockers, false);
    EXPECT_TRUE(sound.isPlaying("common:tap"));
    EXPECT_TRUE(timer.getStop());
}

}  // namespace
}  // namespace hollimo
