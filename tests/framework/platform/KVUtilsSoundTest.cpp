/*
 * Checks the sound functions of KVUtils by the level that can be heard, not only by what they
 * report. The Sounds base writes tones to play, moves time on with wait and measures the mix with
 * listen. Levels of sounds playing together add up, so music at 0.5 and an effect at 0.25 give
 * 0.75, and each missing part shows. Volumes, mute switches and the effect registry are shared by
 * the KVUtils calls of a test.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioEngine.h"
#include "engine/io/KeyValueStore.h"
#include "framework/platform/KVUtils.h"
#include "tests/support/Sounds.h"

namespace hollimo {
namespace {

class KVUtilsSoundTest : public testing::Test, protected Sounds {
protected:
    // The tone is written before it is registered, since files that are not found are not taken
    // in. Its key is the file name without folder and ending.
    KVUtilsSoundTest() { KVUtils::addEffect(writeTone("sound/effect.mp3", 3)); }

    const std::string music = writeTone("sound/music.mp3", 3);
};

TEST_F(KVUtilsSoundTest, MusicGoesOnWhenAskedForAgainAndGivesWayToOtherMusic) {
    const int id = KVUtils::playBackgroundMusic(music, 0.5F);
    // Asking for the same music again keeps the running sound and ignores the new volume, so the
    // level stays at 0.5.
    EXPECT_EQ(KVUtils::playBackgroundMusic(music, 1), id);
    KVUtils::stopAllEffect();
    // Four seconds outlast the tone of three, so the music must be looping.
    wait(4);
    EXPECT_NEAR(listen(), 0.5, 0.03);

    KVUtils::playBackgroundMusic(writeTone("other.mp3", 1));
    EXPECT_THAT(AudioEngine::instance().getPlayingFiles(), testing::ElementsAre("other.mp3"));
    KVUtils::stopBackgroundMusic();
    EXPECT_EQ(KVUtils::getBackgroundMusicId(), -1);
    EXPECT_EQ(listen(), 0);
}

TEST_F(KVUtilsSoundTest, EachMuteSwitchSilencesOnlyItsOwnKindAndIsSaved) {
    EXPECT_FALSE(KVUtils::getIsBGMusicMute() || KVUtils::getIsEffectMute());
    KVUtils::playBackgroundMusic(music, 0.5F);
    KVUtils::playEffect("effect", false, 0.25F);

    KVUtils::setIsBGMusicMute(true);
    EXPECT_NEAR(listen(), 0.25, 0.03);
    KVUtils::setIsEffectMute(true);
    // A volume set while muted is kept and heard once the mute ends.
    KVUtils::setBackgroundMusicVolume(0.75F);
    EXPECT_EQ(listen(), 0);
    KVUtils::setIsBGMusicMute(false);
    EXPECT_NEAR(listen(), 0.75, 0.04);
    // The whole store is compared, so saving anything else, such as a volume, would fail here.
    EXPECT_EQ(KeyValueStore::instance().getValues(), (StoredValues{{"isBGMusicMute", 0}, {"isEffectMute", 1}}));
}

TEST_F(KVUtilsSoundTest, EffectsMutedInAnEarlierRunStaySilentThroughAnInterstitial) {
    KeyValueStore::instance().setInt("isEffectMute", 1);
    EXPECT_TRUE(KVUtils::isEffectPlaying(KVUtils::playEffect("effect")));
    EXPECT_EQ(listen(), 0);

    KVUtils::playBackgroundMusic(music, 0.5F);
    KVUtils::pauseGameSound();
    EXPECT_EQ(listen(), 0);
    KVUtils::resumeGameSound();
    // Exactly 0.5 means that resuming brought back the music alone and left the effect muted.
    EXPECT_NEAR(listen(), 0.5, 0.03);
}

TEST_F(KVUtilsSoundTest, ThePlatformsAnswersSilenceAllSoundAndBringItBack) {
    KVUtils::playBackgroundMusic(music, 0.5F);
    KVUtils::playEffect("effect", false, 0.25F);
    // Type 94 can be undone by either 95 or 76.
    for (const auto& [silence, restore] : {std::pair{94, 95}, {94, 76}, {119, 120}}) {
        KVUtils::onPlatformAnswer(0, "", silence);
        EXPECT_EQ(listen(), 0) << silence;
        KVUtils::onPlatformAnswer(0, "", restore);
        EXPECT_NEAR(listen(), 0.75, 0.04) << restore;
    }
}

TEST_F(KVUtilsSoundTest, TheRegistryHoldsFoundFilesUntilTheyAreCleared) {
    KVUtils::addEffect("sound/missing.mp3");
    KVUtils::addEffectOnce("sound/effect.mp3");
    KVUtils::addEffect("tune", music);
    EXPECT_EQ(KVUtils::playEffect("missing"), -1);
    // Neither the missing file nor the repeated one took a place, so "tune" follows "effect" at
    // index 1 and index 2 is empty.
    EXPECT_EQ(KVUtils::getEffectIndexByKey("tune"), 1);
    EXPECT_EQ(KVUtils::playEffectByIndex(2), -1);

    // Releasing keeps the key, so the effect can be played again below. Clearing removes it and
    // stops its sound, and the exceptions are given as files, not keys.
    KVUtils::releaseEffectByKey("effect");
    const int dropped = KVUtils::playEffect("effect", true);
    const int kept = KVUtils::playEffect("tune");
    EXPECT_TRUE(KVUtils::isEffectPlaying(dropped));
    KVUtils::clearAllEffectExcept({music});
    EXPECT_FALSE(KVUtils::isEffectPlayingOrPaused(dropped));
    EXPECT_TRUE(KVUtils::isEffectPlaying(kept));
    EXPECT_EQ(KVUtils::getEffectFileNameByKey("effect"), "");
    EXPECT_EQ(KVUtils::getEffectFileNameByKey("tune"), music);
}

TEST_F(KVUtilsSoundTest, AFadeWaitsRunsDownStopsAndReportsOnce) {
    const int id = KVUtils::playEffect("effect", true, 0.8F);
    int done = 0;
    EXPECT_EQ(KVUtils::stopEffectFadeOut(id, 1, 0.5F, [&] { ++done; }), "_effectTimer1");
    wait(0.45F);
    EXPECT_NEAR(listen(), 0.8, 0.04);
    // One second in, the delay of 0.5 is over and half of the fade has run: 0.8 * 0.5 = 0.4.
    wait(0.55F);
    EXPECT_NEAR(listen(), 0.4, 0.04);
    EXPECT_EQ(done, 0);
    wait(1);
    EXPECT_FALSE(KVUtils::isEffectPlayingOrPaused(id));
    EXPECT_EQ(done, 1);
}

TEST_F(KVUtilsSoundTest, ABrokenFadeLeavesTheVolumeWhereItIs) {
    // The callback fails the test if it runs, since a broken fade must not report an end.
    const std::string key = KVUtils::stopEffectFadeOut(KVUtils::playEffect("effect"), 1, 0, [] { ADD_FAILURE(); });
    wait(0.5F);
    KVUtils::breakEffectVolumeFade(key);
    wait(1);
    EXPECT_NEAR(listen(), 0.5, 0.04);
}

TEST_F(KVUtilsSoundTest, OnlyAFadeOfTheMusicSetsItsVolumeAndNoneBreaksTheMute) {
    // With no music playing its id is -1 too, so a fade of -1 must not be taken for a fade of the
    // music.
    KVUtils::stopEffectFadeOut(-1, 0, 0);
    wait(0.1F);
    EXPECT_EQ(KVUtils::getBackgroundMusicVolume(), 1);

    KVUtils::setIsBGMusicMute(true);
    // The fade changes the stored volume to 0.5 while the mute keeps the sound at 0.
    KVUtils::setEffectVolumeFadeTo(KVUtils::playBackgroundMusic(music), 0, 0.5F, 0, false);
    wait(0.1F);
    EXPECT_EQ(listen(), 0);
    KVUtils::setIsBGMusicMute(false);
    EXPECT_NEAR(listen(), 0.5, 0.03);
}

}  // namespace
}  // namespace hollimo
