#pragma once

#include <array>
#include <string>

#include "framework/media/KVSkeletonAnimation.h"
#include "game/home/page/MainManager.h"

namespace hollimo {

/// The life of the town and its music: the clouds, the bugles that switch the music, and the houses' sound box.
class MainAnimationManager : public MainManager {
public:
    enum class SoundStatus { On = 0, Off = 1 };

    bool init(P032* page);

    /// Switches the sound box, whose tune replaces the music, on or off; answers whether it is on now.
    bool setSoundBoxOpen(int house);
    /// Back in the town: the sound is what the bugles show.
    void stopSoundBox();
    /// A house always has music.
    void enterRoomOpenBackGroundMusic();
    void setBugleOpen(bool on);

    SoundStatus getSoundBoxStatus() const { return m_soundBoxStatus; }
    void setSoundBoxStatus(SoundStatus status) { m_soundBoxStatus = status; }
    SoundStatus getBugleStatus() const { return m_bugleStatus; }
    void setBugleStatus(SoundStatus status) { m_bugleStatus = status; }
    const std::string& getSoundBoxPlayKey() const { return m_soundBoxPlayKey; }
    void setSoundBoxPlayKey(std::string id) { m_soundBoxPlayKey = std::move(id); }

private:
    /// Sends the cloud across the sky, again and again.
    void cloundAction(Node* cloud);
    bool onBugleTouchAble();
    void silenceSoundBox();

    std::array<RefPtr<KVSkeletonAnimation>, 2> m_bugles;
    RefPtr<KVSkeletonAnimation> m_screen;
    SoundStatus m_soundBoxStatus = SoundStatus::Off;
    SoundStatus m_bugleStatus = SoundStatus::On;
    std::string m_soundBoxPlayKey;
};

}  // namespace hollimo
