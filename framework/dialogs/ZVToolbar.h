#pragma once

#include "framework/nodes/KVLayer.h"

namespace engine {
enum class Key;
}

namespace hollimo {

class KVButton;

/// The rarely needed settings of a toolbar's button.
struct ZVButtonOptions {
    float scale = 1;
    std::string suffix = {};  ///< With `suffixFile`, its pressed picture: see `KVBase::setSelectedSpriteSuffix`.
    std::string suffixFile = {};
    int priority = 0;
};

/// A layer of buttons with one click handler. It is also how the device's keys reach the game: the back key clicks
/// its back or close button, and a toolbar without buttons just catches that key.
class ZVToolbar : public KVLayer {
public:
    /// Tags with a fixed meaning.
    static constexpr int kMainTag = 3101;
    static constexpr int kMusicTag = 3102;
    static constexpr int kBackTag = 3103;
    static constexpr int kCloseTag = 3104;
    static constexpr int kSecondBackTag = 3105;

    bool init(KVTouchCallback onClick);
    static ZVToolbar* createBackKey(std::function<void()> onBack);

    /// Null when the picture can't be loaded.
    KVButton* addButton(const std::string& file, float x, float y, int tag, const ZVButtonOptions& options = {},
                        int z = 0);
    KVButton* getButtonByTag(int tag) const;
    /// Works the music switch, then tells the click handler.
    virtual void onMenuButtonClick(Node* button, KVTouchEvent* event);

    /// An empty name stands for the default picture.
    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
    /// Makes the music switch show whether the music is on.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    /// Runs on the back key, after the click on a button if there is one.
    void setOnBackKey(std::function<void()> onBack) { m_onBackKey = std::move(onBack); }
    /// On: the back key clicks its button even when that is hidden.
    void setInvisibleBackKey(bool on) { m_invisibleBackKey = on; }
    /// For all toolbars.
    static void setBackKeyEnabled(bool on) { s_backKeyEnabled = on; }

    void onEnter() override;

protected:
    virtual void onKeyReleased(Key key);

private:
    void onBackKey();
    void onMenuKey();
    KVButton* findBackButton() const;

    static inline bool s_backKeyEnabled = true;
    /// Every toolbar hears a key; because these are shared, only the topmost acts on it.
    static inline int64_t s_keyBackClickedTime = 0, s_keyMenuClickedTime = 0;

    std::string m_musicOnFile, m_musicOffFile;
    KVTouchCallback m_onButtonClick;
    std::function<void()> m_onBackKey;
    bool m_invisibleBackKey = false;
};

}  // namespace hollimo
