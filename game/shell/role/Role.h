#pragma once

#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/ToNumberComplete.h"
#include "game/shell/role/RoleSound.h"
#include "game/shell/role/RoleUtil.h"

namespace hollimo {

class RoleDressData;

/// One of the five performers: a skeleton with clothes, hair, moods, a shadow and a voice.
class Role : public KVSkeletonAnimation, public ToNumberComplete {
public:
    /// Items 1 to 3 of a kind are the wardrobe's; these two are not.
    static constexpr int kOwnClothes = 0;
    static constexpr int kBathrobe = 10;

    /// The kinds, as `getDress` counts them.
    enum DressKind { kHat = 1, kCoat, kPants, kShoes };

    /// The one kind of `setMainLoop` that there is.
    static constexpr int kHouseLoop = 1;

    bool init(int performer, bool wearSaved);
    /// From another skeleton than the performer's own.
    bool init(const std::string& skeleton, int performer, bool wearSaved);

    int getPerformer() const { return m_performer; }
    RoleSound* doSound() const { return m_voice; }
    static RoleUtil* getRoleUtil() { return RoleUtil::getInstance(); }
    static RoleDressData* getDressData();

    // Clothes (RoleDress.cpp). A change is saved, unless it is `unsaved`.

    void setHat(int item, bool unsaved = false);
    void setCoat(int item, bool unsaved = false);
    void setPants(int item, bool unsaved = false);
    void setShoes(int item, bool unsaved = false);
    void setHair(int hair, bool unsaved = false);
    /// Each puts on what is saved.
    void loadHat() { setHat(getDress(kHat), true); }
    void loadCoat() { setCoat(getDress(kCoat), true); }
    void loadPants() { setPants(getDress(kPants), true); }
    void loadShoes() { setShoes(getDress(kShoes), true); }
    void loadHair();
    void loadAllDrees();
    void setDreeBathrobe();
    /// The saved item of a `DressKind`; 0 for any other number.
    int getDress(int kind) const;
    void setRoleSkin(int performer);

    /// Lays an item's pictures on all the slots of its kind, or on one, which may borrow another slot's folder.
    void autoLoadSlot(const std::string& kind, int item, bool hair = false);
    void setSlot(const std::string& slot, int item, bool hair, bool mess, const std::string& folder = {});

    // Moods. Each takes over the listener for completed animations.

    void setMainLoop(int kind, bool happy);
    void setDressUpLoop();
    void setFinishDialogLoop(bool success);
    /// A finger has come down on the performer, and has let go.
    void doTouchAble();
    void doTouchEnd();

    // Single animations

    void normalStandby() { playAnimation("aniIdle"); }
    void setMainUnHappyingLoop() { playAnimation("aniUnhappying", true); }
    /// Lets a cheer that is under way finish.
    void playDressUpHappy();

    // What follows a completed animation in each mood

    void aniLoopForMainHppy01Complete();
    void aniLoopForMainUnHappy01Complete();
    void aniLoopForDressComplete() { normalStandby(); }
    void aniLoopFinishSucceedComplete();
    void aniLoopFinishFailedComplete() { aniLoopForMainUnHappy01Complete(); }
    void aniLoopForTouchComplete();

    // Shadow and place

    void setShadowVisible(bool visible);
    void setShadowFade(bool visible);
    /// Puts the left or the right edge of the performer's box at the point's x.
    void setPosByLB(Vec2 point) { setPosition(point + Vec2{getRoleSize().width / 2, 0}); }
    void setPosByRB(Vec2 point) { setPosition(point - Vec2{getRoleSize().width / 2, 0}); }
    Size getRoleSize() const { return getBoundingBox().size; }
    /// For whoever drags the performer.
    Vec2 getTouchDistance() const { return m_touchDistance; }
    void setTouchDistance(Vec2 distance) { m_touchDistance = distance; }

private:
    void loopWith(void (Role::*next)());
    void cheer();

    std::string getSlotFolder(const std::string& slot) const;
    bool layPicture(const std::string& slot, const std::string& file, bool mess);
    void clearSlot(const std::string& slot, int item, bool mess);
    void emptySlot(const std::string& slot, bool mess);
    void showSlot(const std::string& slot, bool shown);
    void applyLayering(const std::string& slot, int item);
    void matchLegsToCoat(const std::string& slot, int item);

    int m_performer = 0;
    Vec2 m_touchDistance;
    RefPtr<RoleSound> m_voice;
};

}  // namespace hollimo
