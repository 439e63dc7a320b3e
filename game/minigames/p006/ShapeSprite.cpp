/*
 * Dresses and animates a gem's skeleton by its type and power. The init overloads build on each
 * other: the icon form makes the skeleton and the plain skin, the board form adds the cell and the
 * landing time, and the last one adds a power. Skin changes all go through setSkin.
 */
#include "game/minigames/p006/ShapeSprite.h"

#include "engine/core/Text.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr char kSkeleton[] = "game/skeleton/p006/gem/skeleton";

/// Empty for a power that has no skins by type.
std::string skinName(int type, DisplayMode mode, bool pressed) {
    // Types count from 0 but skins from 1: type 0 with a row stripe gives "1-gh", or "1-mh" when
    // pressed.
    const auto named = [&](char power) { return format("%d-%c%c", type + 1, pressed ? 'm' : 'g', power); };
    switch (mode) {
        case DisplayMode::Plain: return named('0');
        case DisplayMode::RowStripe: return named('h');
        case DisplayMode::ColumnStripe: return named('s');
        case DisplayMode::Area: return named('q');
        default: return {};
    }
}

}  // namespace

bool ShapeSprite::init(int type) {
    setImgIndex(type);
    setCascadeOpacityEnabled(true);
    setShapeSke(KVSkeletonAnimation::createWithFile(kSkeleton));
    addChild(m_skeleton);
    setShapeByIndex(type);
    return true;
}

bool ShapeSprite::init(int row, int col, int type) {
    if (!init(type == kRandomType ? KVUtils::randomInt(kTypeCount) : type)) return false;
    setCell({row, col});
    m_landDuration = m_skeleton->getAnimationDuration(kLandAnimation);
    return true;
}

bool ShapeSprite::init(int row, int col, int type, DisplayMode mode) {
    if (!init(row, col, type)) return false;
    setDisplayMode(mode, true);
    return true;
}

void ShapeSprite::setShapeSke(KVSkeletonAnimation* skeleton) {
    m_skeleton = skeleton;
}

Rect ShapeSprite::getTouchRect() {
    m_skeleton->update(0);
    return m_skeleton->getBoundingBox();
}

// Skins

void ShapeSprite::setDisplayMode(DisplayMode mode, bool refreshSkin) {
    // An unchanged mode returns early even when a refresh is asked for; to put the skin back after
    // addM, call changeSkinByDisplayMode.
    if (mode == getDisplayMode()) return;
    Gem::setDisplayMode(mode);
    if (refreshSkin) changeSkinByDisplayMode();
}

void ShapeSprite::changeSkinByDisplayMode() {
    isBoomMode() ? setSkin("boomer") : wearPower(false);
}

void ShapeSprite::changeSkinByLevel() {
    // The mode must be settled first, because the skin is chosen from it.
    changeModeByLevel();
    changeSkinByDisplayMode();
}

void ShapeSprite::addM() {
    wearPower(true);
}

void ShapeSprite::wearPower(bool pressed) {
    const std::string skin = skinName(getImgIndex(), getDisplayMode(), pressed);
    if (!skin.empty()) setSkin(skin);
}

void ShapeSprite::setShapeByIndex(int type) {
    // Only the skin changes; the stored type and mode stay as they were.
    setSkin(skinName(type, DisplayMode::Plain, false));
}

void ShapeSprite::setSkin(const std::string& name) {
    // A skin that follows none fills every slot, not only those that the last one filled.
    m_skeleton->clearSkin();
    m_skeleton->setSkin(name);
}

// Motion

void ShapeSprite::playAnimation(const std::string& name, bool loop) {
    if (skeletal::TrackEntry* play = m_skeleton->playAnimation(name, loop)) {
        // The listener belongs to this one play, so the idle loop that it starts carries none.
        play->listeners.onComplete = [skeleton = m_skeleton.get()](int, int) {
            skeleton->playAnimation("aniIdle", true);
        };
    }
}

void ShapeSprite::playBow() {
    setSkin("bow");
    // Played on the skeleton directly, so no return to idle is attached.
    m_skeleton->playAnimation("aniBow");
}

}  // namespace hollimo
