/*
 * Gives the game one spelling for each shared sound id, and passes pausing on to whatever plays
 * the sound. The constants are plain text that is looked up when a sound is played, so naming one
 * loads nothing. Music is paused as a whole, other sounds id by id.
 */
#pragma once

#include <string>

namespace hollimo {

/// The sound ids that the whole game shares, and pausing by id.
class UtilSoundKey {
public:
    static constexpr const char* m_buttonOut = "common:buttonOut";
    static constexpr const char* m_change = "common:change";
    static constexpr const char* m_click = "common:click";
    static constexpr const char* m_tap = "common:tap";
    static constexpr const char* m_hail = "common:hail";
    static constexpr const char* m_car_run = "common:car_run";
    static constexpr const char* m_car_stop = "common:stop";  ///< Has no row, and so is silent.
    static constexpr const char* m_bar_in = "common:bar_in";
    // The prefix is part of the id, and play states are kept under the exact text, so `Common:`
    // and `common:` can't be swapped.
    static constexpr const char* m_camera = "Common:camera";
    static constexpr const char* m_close = "Common:close";
    static constexpr const char* m_popup = "Common:popup";
    static constexpr const char* m_button = "Common:button";
    static constexpr const char* m_common001 = "common:001";
    static constexpr const char* m_common002 = "common:002";
    static constexpr const char* m_common003 = "common:003";
    static constexpr const char* m_common004 = "common:004";
    static constexpr const char* m_common005 = "common:005";
    // `P032Sound` runs this one as the loop heard in place of the music, and stops it by the same
    // id.
    static constexpr const char* m_common006 = "common:006";
    static constexpr const char* m_common007 = "common:007";
    static constexpr const char* m_common008 = "common:008";
    static constexpr const char* m_common009 = "common:009";
    static constexpr const char* m_common011 = "common:011";
    static constexpr const char* m_Effect001 = "Effect:001";
    static constexpr const char* m_Effect002 = "Effect:002";
    static constexpr const char* m_Effect003 = "Effect:003";
    static constexpr const char* m_Effect004 = "Effect:004";
    static constexpr const char* m_Effect005 = "Effect:005";

    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    /// Nothing for an id that has never been played or preloaded.
    static void pause(const std::string& id);
    // A held delay or duration goes on from where `pause` left it.
    static void resume(const std::string& id);
};

}  // namespace hollimo
