/*
 * Supplies the sound table, which keeps the files of each sound and the limits on playing it as
 * data. InitData gives the row builder to the shared table template, and hasSoundKey asks that
 * same table whether an id has a row. Rows refer to one another by id through their Exclusive
 * lists, so a renamed key must also be changed in the lists that name it, the two shared voice
 * lists included. Ids contain a colon themselves, which is why those lists are joined by commas
 * while file lists are joined by colons.
 */
#include "game/data/config/SoundTemplate.h"

namespace hollimo {
namespace {

// Three kinds of row share this list: the five happy voices, the P033 narrations and
// "P021:aside_dress". For the narrations the rule runs one way. They can't start while a happy
// voice sounds, but their own ids are not listed, so they hold back neither the voices nor one
// another. A happy voice does find its own id here, so it can't start a second time over itself
// either.
constexpr const char* kHappyVoices =
    "common:role01_happy,common:role02_happy,common:role03_happy,common:role04_happy,common:role05_happy";
// Used by the five sad voices only, so that one of them sounds at a time. It is separate from the
// happy list, and neither names an id of the other: "common:role01_sad" may start while
// "common:role01_happy" still sounds. To make the two moods exclude each other, both lists would
// need all ten ids.
constexpr const char* kSadVoices =
    "common:role01_sad,common:role02_sad,common:role03_sad,common:role04_sad,common:role05_sad";

// Find a sound's file in its row, never by its id, because the numbers often differ: "common:001"
// plays button02.mp3 and "P002:003" plays P002_007.mp3. One file may also serve several ids, as
// camera.mp3 does for "Common:camera" and "P001:takepic", so replacing a file can change more than
// one sound. The groups "common" and "Common" differ only in case and are separate:
// "common:buttonOut" and "Common:button" are two rows that happen to share button.mp3.
std::vector<SoundTemplate> makeRows() {
    // A short row {"id", "file"} fills Key and Files by position and leaves the other fields at
    // their defaults: no loop, no time limit, full volume. A third value by position would land in
    // PlayMode, so rows that need Loop, Duration or Exclusive name their fields. Named fields must
    // keep the order of the struct, with Duration before Loop and Loop before Exclusive, or the
    // row doesn't compile. Where Files holds two names, as in "P002:002", the default PlayMode
    // "NoRepetitionRandom" governs which one is picked.
    return {
        // Music
        {.Key = "BGM:BGM_01", .Files = "sound/BGM_01.mp3", .Loop = true},
        {.Key = "BGM:BGM_02", .Files = "sound/BGM_02.mp3", .Loop = true},
        {.Key = "BGM:BGM_03", .Files = "sound/BGM_03.mp3", .Loop = true},
        {.Key = "BGM:BGM_04", .Files = "sound/BGM_04.mp3", .Loop = true},
        {.Key = "BGM:BGM_05", .Files = "sound/BGM_05.mp3", .Loop = true},
        {"BGM:BGM_begin", "sound/BGM_06.mp3"},

        // Shared effects and voices
        {"common:buttonOut", "sound/button.mp3"},
        {"common:change", "sound/change.mp3"},
        {"common:click", "sound/click.mp3"},
        {"common:tap", "sound/tap.mp3"},
        {"common:hail", "sound/hail.mp3"},
        {"common:car_run", "sound/car_run.mp3"},
        {"common:car_stop", "sound/car_stop.mp3"},
        {"common:bar_in", "sound/bar_in.mp3"},
        {"common:001", "sound/button02.mp3"},
        {"common:002", "sound/common_002.mp3"},
        {"common:003", "sound/common_003.mp3"},
        {"common:004", "sound/common_004.mp3"},
        {"common:005", "sound/common_005.mp3"},
        {.Key = "common:006", .Files = "sound/common_006.mp3", .Loop = true},
        {.Key = "common:007", .Files = "sound/common_007.mp3", .Loop = true},
        {"common:008", "sound/common_008.mp3"},
        {"common:009", "sound/common_009.mp3"},
        {"common:010", "sound/common_010.mp3"},
        {"common:011", "sound/common_011.mp3"},
        {"common:012", "sound/common_012.mp3"},
        {"common:013", "sound/common_013.mp3"},
        {"common:getfree", "sound/getfree.mp3"},
        {.Key = "common:role01_happy", .Files = "sound/role01_happy.mp3", .Exclusive = kHappyVoices},
        {.Key = "common:role02_happy", .Files = "sound/role02_happy.mp3", .Exclusive = kHappyVoices},
        {.Key = "common:role03_happy", .Files = "sound/role03_happy.mp3", .Exclusive = kHappyVoices},
        {.Key = "common:role04_happy", .Files = "sound/role04_happy.mp3", .Exclusive = kHappyVoices},
        {.Key = "common:role05_happy", .Files = "sound/role05_happy.mp3", .Exclusive = kHappyVoices},
        {.Key = "common:role01_sad", .Files = "sound/role01_sad.mp3", .Exclusive = kSadVoices},
        {.Key = "common:role02_sad", .Files = "sound/role02_sad.mp3", .Exclusive = kSadVoices},
        {.Key = "common:role03_sad", .Files = "sound/role03_sad.mp3", .Exclusive = kSadVoices},
        {.Key = "common:role04_sad", .Files = "sound/role04_sad.mp3", .Exclusive = kSadVoices},
        {.Key = "common:role05_sad", .Files = "sound/role05_sad.mp3", .Exclusive = kSadVoices},
        {.Key = "common:incite01", .Files = "sound/incite01.mp3", .Exclusive = "common:incite02,common:incite03"},
        {.Key = "common:incite02", .Files = "sound/incite02.mp3", .Exclusive = "common:incite01,common:incite03"},
        {.Key = "common:incite03", .Files = "sound/incite03.mp3", .Exclusive = "common:incite02,common:incite01"},
        {"common:praise01", "sound/praise01.mp3"},
        {"common:praise02", "sound/praise02.mp3"},
        {"common:praise03", "sound/praise03.mp3"},

        // Buttons and dialogs; preloaded for every page
        {"Common:camera", "sound/camera.mp3"},
        {"Common:close", "sound/close.mp3"},
        {"Common:popup", "sound/popup.mp3"},
        {"Common:button", "sound/button.mp3"},

        // Particle effects
        {"Effect:001", "sound/effect_001.mp3"},
        {"Effect:002", "sound/effect_002.mp3"},
        {"Effect:003", "sound/effect_003.mp3"},
        {"Effect:004", "sound/effect_004.mp3"},
        {"Effect:005", "sound/effect_005.mp3"},

        // Hair salon
        {"P001:shampoo", "sound/P001_001.mp3"},
        {.Key = "P001:foam", .Files = "sound/P001_002.mp3", .Duration = 0.9F, .Loop = true, .Exclusive = "P001:foam"},
        {.Key = "P001:waterjet", .Files = "sound/P001_003.mp3", .Loop = true},
        {.Key = "P001:blower", .Files = "sound/P001_004.mp3", .Loop = true},
        {"P001:choose", "sound/P001_005.mp3"},
        {"P001:machine", "sound/P001_006.mp3"},
        {"P001:takepic", "sound/camera.mp3"},
        {"P001:001", "sound/P001_007.mp3"},
        {"P001:002", "sound/P001_008.mp3"},

        // Scooter race
        {.Key = "P002:roleRun", .Files = "sound/P002_001.mp3", .Loop = true},
        {"P002:break", "sound/P002_002.mp3"},
        {"P002:gain", "sound/P002_003.mp3"},
        {"P002:stop", "sound/P002_004.mp3"},
        {.Key = "P002:001", .Files = "sound/P002_005.mp3", .Loop = true},
        {"P002:002", "sound/P002_006_1.mp3:sound/P002_006_2.mp3"},
        {"P002:003", "sound/P002_007.mp3"},
        {"P002:aside_tech01", "sound/aside_tech01.mp3"},
        {"P002:aside_tipsClash01", "sound/aside_tipsClash01.mp3"},
        {"P002:aside_tipsClash02", "sound/aside_tipsClash02.mp3"},
        {"P002:aside_tipsClash03", "sound/aside_tipsClash03.mp3"},
        {"P002:aside_countdown", "sound/aside_countdown.mp3"},

        // Photo show
        {"P003:itemIn", "sound/P003_001.mp3"},
        {"P003:set", "sound/P003_002.mp3"},
        {"P003:wrong", "sound/P003_003.mp3"},
        {"P003:lighton", "sound/P003_004.mp3"},
        {"P003:001", "sound/P003_005.mp3"},
        {"P003:002", "sound/P003_006.mp3"},
        {"P003:003", "sound/P003_007.mp3"},
        {"P003:004", "sound/P003_008.mp3"},
        {"P003:aside_explain", "sound/aside_explain.mp3"},
        {"P003:emcee_result", "sound/emcee_result.mp3"},
        {"P003:emcee_congratulate_01", "sound/emcee_congratulate_01.mp3"},
        {"P003:emcee_congratulate_02", "sound/emcee_congratulate_02.mp3"},

        // Poster studio
        {"P004:uiappear", "sound/P004_001.mp3"},
        {.Key = "P004:scan", .Files = "sound/P004_002.mp3", .Loop = true},
        {"P004:003", "sound/P004_003.mp3"},
        {"P004:004", "sound/P004_004.mp3"},
        {"P004:005", "sound/P004_005.mp3"},
        {"P004:006", "sound/P004_006.mp3"},
        {"P004:007", "sound/P004_007.mp3"},
        {"P004:008", "sound/P004_008.mp3"},
        {"P004:009", "sound/P004_009.mp3"},
        {"P004:aside_choosePose", "sound/aside_choosePose.mp3"},
        {"P004:aside_diyRole", "sound/aside_diyRole.mp3"},
        {"P004:aside_diyBack", "sound/aside_diyBack.mp3"},
        {"P004:aside_diyTitle", "sound/aside_diyTitle.mp3"},
        {"P004:aside_diyOrb", "sound/aside_diyOrb.mp3"},

        // Tower and magic auditions
        {"P005:point_01", "sound/P005_001_1.mp3"},
        {"P005:point_02", "sound/P005_001_2.mp3"},
        {"P005:point_03", "sound/P005_001_3.mp3"},
        {"P005:point_04", "sound/P005_001_4.mp3"},
        {"P005:point_05", "sound/P005_001_5.mp3"},
        {"P005:point_06", "sound/P005_001_6.mp3"},
        {"P005:point_07", "sound/P005_001_7.mp3"},
        {"P005:point_08", "sound/P005_001_8.mp3"},
        {"P005:fly", "sound/P005_002.mp3"},
        {.Key = "P005:getfirefly", .Files = "sound/P005_003.mp3", .Duration = 0.3F, .Exclusive = "P005:getfirefly"},
        {"P005:energy", "sound/P005_004.mp3"},
        {"P005:happyend", "sound/P005_005.mp3"},
        {.Key = "P005:001", .Files = "sound/P005_006.mp3", .Loop = true},
        {"P005:002", "sound/P005_007.mp3"},
        {"P005:003", "sound/P005_008.mp3"},
        {"P005:004", "sound/P005_009.mp3"},
        {"P005:005", "sound/P005_010.mp3"},
        {"P005:006_1", "sound/P005_011_1.mp3"},
        {"P005:006_2", "sound/P005_011_2.mp3"},
        {"P005:006_3", "sound/P005_011_3.mp3"},
        {"P005:006_4", "sound/P005_011_4.mp3"},
        {"P005:006_5", "sound/P005_011_5.mp3"},
        {"P005:006_6", "sound/P005_011_6.mp3"},
        {"P005:006_7", "sound/P005_011_7.mp3"},
        {"P005:006_8", "sound/P005_011_8.mp3"},
        {"P005:006_9", "sound/P005_011_9.mp3"},
        {"P005:aside_tipsTower", "sound/aside_tipsTower.mp3"},
        {"P005:aside_playmagic", "sound/aside_playmagic.mp3"},
        {"P005:aside_gainfire", "sound/aside_gainfire.mp3"},
        {"P005:aside_tipsShot", "sound/aside_tipsShot.mp3"},
        {"P005:aside_achieve", "sound/aside_achieve.mp3"},

        // Match-three
        {"P006:gem_boom", "sound/P006_001.mp3"},
        {"P006:gem_land", "sound/P006_002.mp3"},
        {"P006:gem_get", "sound/P006_003.mp3"},
        {"P006:004", "sound/P006_004.mp3"},
        {"P006:005", "sound/P006_005.mp3"},
        {"P006:006", "sound/P006_006.mp3"},
        {"P006:007", "sound/P006_007.mp3"},
        {"P006:008", "sound/P006_008.mp3"},
        {"P006:009_1", "sound/P006_009_1.mp3"},
        {"P006:009_2", "sound/P006_009_2.mp3"},
        {"P006:009_3", "sound/P006_009_3.mp3"},
        {"P006:aside_match", "sound/aside_match.mp3"},

        // Intro movie
        {"OP:op_scene01", "sound/op_scene01.mp3"},
        {"OP:op_scene02", "sound/op_scene02.mp3"},
        {"OP:op_scene03", "sound/op_scene03.mp3"},
        {"OP:op_scene04", "sound/op_scene04.mp3"},
        {"OP:op_scene05", "sound/op_scene05.mp3"},
        {"OP:op_scene06", "sound/op_scene06.mp3"},
        {"OP:op_scene07", "sound/op_scene07.mp3"},
        {"OP:op_scene08", "sound/op_scene08.mp3"},

        // Houses
        {"P032:role01_betouch", "sound/role01_betouch.mp3"},
        {"P032:role02_betouch", "sound/role02_betouch.mp3"},
        {"P032:role03_betouch", "sound/role03_betouch.mp3"},
        {"P032:role04_betouch", "sound/role04_betouch.mp3"},
        {"P032:role05_betouch", "sound/role05_betouch.mp3"},
        {"P032:role01_hi", "sound/role01_hi.mp3"},
        {"P032:role02_hi", "sound/role02_hi.mp3"},
        {"P032:role03_hi", "sound/role03_hi.mp3"},
        {"P032:role04_hi", "sound/role04_hi.mp3"},
        {"P032:role05_hi", "sound/role05_hi.mp3"},
        {"P032:aside_invite", "sound/aside_invite.mp3"},

        // Narration while a game loads
        {.Key = "P033:aside_P001In", .Files = "sound/aside_P001In.mp3", .Exclusive = kHappyVoices},
        {.Key = "P033:aside_P002In", .Files = "sound/aside_P002In.mp3", .Exclusive = kHappyVoices},
        {.Key = "P033:aside_P003In", .Files = "sound/aside_P003In.mp3", .Exclusive = kHappyVoices},
        {.Key = "P033:aside_P004In", .Files = "sound/aside_P004In.mp3", .Exclusive = kHappyVoices},
        {.Key = "P033:aside_P005In", .Files = "sound/aside_P005In.mp3", .Exclusive = kHappyVoices},
        {.Key = "P033:aside_P006In", .Files = "sound/aside_P006In.mp3", .Exclusive = kHappyVoices},

        // Dress page
        {.Key = "P021:aside_dress", .Files = "sound/aside_dress.mp3", .Exclusive = kHappyVoices},
    };
}

}  // namespace

// The entry point for filling the table. The rows depend on nothing but the constants above,
// neither the language nor saved progress, so each build gives the same content. "P001:foam" shows
// how the fields combine: it loops, is stopped after 0.9 seconds, and names itself in Exclusive,
// so a repeated request can't stack a second copy on the first. "P005:getfirefly" does the same
// with 0.3 seconds and no loop.
void SoundTemplate::InitData() {
    // The function itself is passed, not its result, so the long list and its strings are put
    // together only if rebuildIfStale calls it.
    ConfigDataTemplate<SoundTemplate>::rebuildIfStale(makeRows);
}

// Lets a caller test an id before using it, for instance one put together at run time such as
// "P005:point_" with a number from 01 to 08. The answer concerns the row alone: true doesn't mean
// that the files named in it exist or can be played.
bool hasSoundKey(const std::string& id) {
    // Tem gives a pointer to the row, or null for an id without one. Only that difference is used
    // here, and the row isn't read.
    return ConfigDataTemplate<SoundTemplate>::Tem(id) != nullptr;
}

}  // namespace hollimo
