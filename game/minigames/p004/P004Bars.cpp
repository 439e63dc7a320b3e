// The three bars: a background, a title or an ornament gets to the poster by a tap or by a drag.
#include "engine/actions/Actions.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/minigames/p004/P004.h"
#include "game/shell/kit/BarIcon.h"
#include "game/shell/kit/Miniature.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVRemove.h"

namespace hollimo {
namespace {

// Carries an icon picked from a scrolling bar onto the poster. Each icon's touch callbacks sort a
// gesture into a tap, a drag out of the bar or a mere scroll. A tap sends a copy flying and a drop
// on the poster lands at once, but both run through addSprite, which prepares a hidden element,
// and then moveEndHandle, which reveals it and hands it to the edit frame. A background makes no
// element and changes the poster's own picture instead. Next and undo are locked while a choice is
// under way and open again when it has settled.
constexpr float kFlightTime = 0.3F;

}  // namespace

// Leaves the bar wound to its end and paused; setScrollLayerEnable rolls it back and resumes it
// when its step begins. The callbacks keep a reference to the bar, so m_bars must not move its
// elements after this.
void P004::initScrollLayer(Bar& bar) {
    KVScrollLayer* panel = bar.panel;
    Miniature::wrap(panel);
    BarIcon::windToEnd(panel);
    panel->setFirstPageLoaded(true);
    panel->pauseScroll();

    for (const KVScrollItem* item : panel->getItems()) {
        YVRemove::node("lock_icon", item->getContentNode());
        KVSprite* icon = YVGet::kv_sprite("ico01", item->getContentNode());
        if (!icon) continue;
        icon->noClickMoveEffect();
        // The position and scale saved here are what a released or returning icon goes back to, so
        // they are taken before a touch can change them.
        icon->saveCurrentProperties();
        // The touch has to reach the panel as well, or a drag that starts on an icon could not
        // scroll the bar.
        icon->setTouchSwallowsTouches(false);
        icon->setOnTouchAble([&, icon](Node*, KVTouchEvent* event) { return onItemTouchAble(bar, icon, *event); });
        icon->setOnWillMoveTo([&, icon](Node*, KVTouchEvent* event) { return onItemWillMoveTo(bar, icon, *event); });
        icon->setOnTouchEnded([&, icon](Node*, KVTouchEvent* event) { onItemTouchEnded(bar, icon, *event); });
        bar.icons.emplace_back(icon);
    }
}

/// Null for a step without one.
P004::Bar* P004::getBar(Step step) {
    // The result points into m_bars and is good only as long as its elements stay where they are.
    const auto found = std::ranges::find(m_bars, step, &Bar::step);
    return found == m_bars.end() ? nullptr : &*found;
}

void P004::setScrollLayerEnable(Bar& bar, bool on) {
    constexpr float kRollTime = 0.5F;
    KVScrollLayer* panel = bar.panel;
    GameCommonFunc::setElementEnable("revocation", bar.layer, on);
    if (on) {
        Common::sound.play(bar.narration);
        BarIcon::rollToStart(panel);
        panel->runActionDelay(kRollTime, [panel] { panel->resumeScroll(); });
    } else {
        Common::sound.stop(bar.narration);
        panel->pauseScroll();
    }
}

// The finger on an icon

bool P004::onItemTouchAble(Bar& bar, KVSprite* icon, const KVTouchEvent& event) {
    constexpr float kGrowth = 1.15F;
    // A chosen title or background turns grey only on arrival, so this check covers the time of
    // its flight. Ornaments are exempt, as the same one may be placed several times.
    const bool isShownAlready = icon == m_chosenIcon && m_step != Step::Ornaments;
    // A bar resumes a moment after it is told to, which may be after its step has ended.
    if (bar.step != m_step || icon->isGrayEnabled() || isShownAlready) return false;
    if (!BarIcon::isWithinReach(bar.panel, event)) return false;

    Common::sound.play(UtilSoundKey::m_common009);
    icon->runAction(scaleTo(BarIcon::kResponseTime, kGrowth * icon->getSavedScale()));
    return true;
}

bool P004::onItemWillMoveTo(Bar& bar, KVSprite* icon, const KVTouchEvent& event) {
    // The panel's paused state tells whether an icon is out of the bar. While the panel runs,
    // moves are refused until the finger has pulled far enough; once it is paused, the icon
    // follows the finger.
    if (!bar.panel->isScrollPaused() && BarIcon::isPulledOut(event)) {
        m_editFrame->hideUIFrame(false, kFrameTime);
        icon->runAction(moveTo(BarIcon::kResponseTime, getItemTargetPosition(icon, event.touch)));
        BarIcon::takeOut(icon, bar.panel, m_iconCopies, 0);
        return false;
    }
    return bar.panel->isScrollPaused();
}

/// Under the finger, and as far aside as the item's marker is from the icon.
Vec2 P004::getItemTargetPosition(const Node* icon, const Touch& touch) {
    const Node* marker = YVGet::node("zuobiaodian", icon->getParent());
    // With a marker 80 above the icon, the icon is held 80 above the finger; without a marker it
    // sits right at the finger.
    return YVNode::touch_Pos(icon, &touch) + (marker ? YVNode::world_pos(marker) - YVNode::world_pos(icon) : Vec2{});
}

void P004::onItemTouchEnded(Bar& bar, KVSprite* icon, const KVTouchEvent& event) {
    icon->setEnabled(false);
    icon->stopAllActions();
    icon->restoreSavedScale(BarIcon::kResponseTime);
    // Undo stays locked until the gesture is settled: at once after a scroll, on landing after a
    // flight back, and in resetSprite after a choice.
    m_undoButton->setEnabled(false);

    if (bar.panel->isScrollPaused()) {
        checkCollision(icon) ? moveEndHandle(icon, addSprite(icon, true), bar) : flyBack(bar, icon);
    } else if (event.isClick()) {
        flyToPoster(bar, icon);
    } else {
        icon->restoreSavedPosition(BarIcon::kResponseTime);
        icon->setEnabled(true);
        m_undoButton->setEnabled(true);
    }
}

/// Whether the icon lies wholly on the poster.
bool P004::checkCollision(KVSprite* icon) const {
    const Rect poster = m_poster->getContentRectInWorld(), box = icon->getContentRectInWorld();
    // Both boxes are upright, so two opposite corners inside mean that the whole icon is inside.
    return poster.contains(box.origin) && poster.contains({box.maxX(), box.maxY()});
}

void P004::flyToPoster(Bar& bar, KVSprite* icon) {
    m_editFrame->hideUIFrame(false, kFrameTime);
    bar.panel->pauseScroll();
    // Until moveEndHandle clears this, onTargetTouchAble refuses touches on whatever already lies
    // on the poster.
    m_choiceInFlight = true;

    // The element is placed before the flight because its position is the copy's target. A
    // background has none, so its copy flies to the poster itself.
    const RefPtr<KVSprite> element = addSprite(icon, false);
    const Vec2 target = (element ? element : m_poster)->getPositionInNode(m_iconCopies);
    Node* copy = icon->cloneToNode(m_iconCopies, 0, false, true)->nodeInstance();
    icon->setVisible(false);
    copy->runAction(sequence(moveTo(kFlightTime, target),
                             call([this, icon, element, &bar] { moveEndHandle(icon, element, bar); }), removeSelf()));
}

void P004::flyBack(Bar& bar, KVSprite* icon) {
    const auto land = [this, icon, &bar] {
        BarIcon::removeCopy(icon);
        BarIcon::release(icon, bar.panel);
        m_undoButton->setEnabled(true);
    };
    icon->runAction(sequence(moveTo(kFlightTime, icon->getSavedPosition()), call(land)));
}

// The choice arrives

/// The new title or ornament, still hidden; a background needs none.
KVSprite* P004::addSprite(KVSprite* icon, bool dropped) {
    constexpr float kTitleScale = 0.5F;
    constexpr int kFullTurn = 360;
    disableNextBtn(false, false);
    setChosenIcon(icon);
    KVSprite* element = m_step == Step::Background ? nullptr : create<KVSprite>(icon->getSpriteFileName());
    // Null also when the picture can't be loaded; an earlier title then stays, since it is removed
    // only below.
    if (!element) return nullptr;

    if (m_step == Step::Title) {
        removeTitle();
        element->setScale(kTitleScale);
        m_poster->addChild(element, 0, "title");
    } else {
        if (!dropped) element->setRotation(static_cast<float>(KVUtils::randomInt(kFullTurn + 1)));
        m_ornaments.emplace_back(element);
        // The count already includes this ornament, so the first gets order 1 and the third 3: the
        // newest lies on top, and all lie above the photo and title at 0.
        m_poster->addChild(element, static_cast<int>(m_ornaments.size()), "ornament");
    }
    // The edit frame scales an element within limits about its user tag.
    element->setUserTag(element->getScale());
    element->setPosition(dropped
                             ? icon->getPositionInNode(m_poster)
                             : getMoveToPosition(m_step, m_poster->getContentSize(), element->getContentScaleSize()));
    element->setVisible(false);
    // This also disables the element; resetSprite enables it once it has arrived.
    registerTargetEvent(element);
    return element;
}

// Returns the element's centre in the poster's space. On a poster of 600 by 800, an element of 200
// by 100 leaves 400 by 700 to spare: a title goes to (300, 750), centred with its top at the edge,
// and an ornament to (100, 50) plus a random part of the spare room. One too large either way goes
// to the middle.
Vec2 P004::getMoveToPosition(Step step, Size poster, Size element) {
    const Vec2 room = poster.toVec2() - element.toVec2();
    const auto anywhereIn = [](float length) { return length < 1 ? 0 : KVUtils::randomInt(static_cast<int>(length)); };
    if (room.x < 0 || room.y < 0) return poster.center();
    if (step == Step::Title) return element.center() + Vec2{room.x / 2, room.y};
    if (step == Step::Ornaments) return element.center() + Vec2{anywhereIn(room.x), anywhereIn(room.y)};
    return poster.center();
}

void P004::moveEndHandle(KVSprite* icon, KVSprite* element, Bar& bar) {
    // Cleared before showRevocation, whose last frame enables undo only if no choice is in flight.
    m_choiceInFlight = false;
    showRevocation();
    if (m_step == Step::Background) {
        Common::sound.play("P004:005");
        loadBackground(icon->getSpriteFileName());
        playEffect("particles/poster.plist", m_poster);
    } else if (element) {
        element->setVisible(true);
        Common::sound.play("P004:006");
        playEffect(m_step == Step::Title ? "particles/change04.plist" : "particles/xiaod.plist", element);
    }

    BarIcon::removeCopy(icon);
    icon->restoreSavedPosition();
    // addSprite has already counted the new ornament, so the one that reaches kMostOrnaments greys
    // the whole bar, and grey icons refuse touches. Other steps grey just the chosen icon.
    m_step == Step::Ornaments ? greyOrnamentIcons(m_ornaments.size() >= kMostOrnaments) : icon->setGrayEnabled(true);
    resetSprite(icon, element, bar);
}

void P004::resetSprite(KVSprite* icon, KVSprite* element, Bar& bar) {
    BarIcon::release(icon, bar.panel);
    enableNextBtn(true);
    if (element) {
        m_editFrame->setTargetSprite(element);
        m_editFrame->spShowUIFrame(element->getPositionInNode(m_stage), kFrameTime);
        element->setEnabled(true);
    }
    m_undoButton->setEnabled(true);
}

/// The icon chosen before gets its colours back.
void P004::setChosenIcon(KVSprite* icon) {
    // Undo passes null, which frees the icon to be picked again.
    if (m_chosenIcon) m_chosenIcon->setGrayEnabled(false);
    m_chosenIcon = icon;
}

void P004::greyOrnamentIcons(bool grey) {
    // Relies on m_bars holding a bar for Step::Ornaments.
    for (KVSprite* icon : getBar(Step::Ornaments)->icons) icon->setGrayEnabled(grey);
}

}  // namespace hollimo
