/*
 * Runs a modal dialog's entrance and exit, choosing the movement by type. For a movement built
 * here, the content's running actions are stopped, a prepare method sets the starting state and
 * returns the animation, and a final call reports the end to onDialogShown() or
 * onDialogClosedDone(). Movements relative to the content's normal size use its saved scale, since
 * an interrupted animation may have left the current one anywhere.
 */
#include "game/shell/dialogs/ZVModalDialogEx.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Common.h"

namespace hollimo {
namespace {

using Type = ZVModalDialogAnimationTypeEx;

/// How far a sliding dialog swings past its place.
constexpr float kOvershoot = 50;

// Swells to a tenth over the wanted scale and settles back, so the whole takes twice halfSeconds:
// 0.15 means 0.3 seconds.
TimedAction* popTo(float scale, float halfSeconds) {
    return sequence(scaleTo(halfSeconds, 1.1F * scale), scaleTo(halfSeconds, scale));
}

TimedAction* gently(TimedAction* action) {
    return eased(Ease::SineOut, action);
}

}  // namespace

void ZVModalDialogEx::doShowAnimation(int type) {
    Common::sound.play("common:popup");
    Node* content = getContentNode();
    content->stopAllActions();
    // Only the entrance of these two is left to the base class; their exits are built in
    // prepareClose().
    if (Type{type} == Type::Pop || Type{type} == Type::EaseBack) {
        ZVModalDialog::doShowAnimation(type);
    } else if (Type{type} == Type::Instant) {
        content->setVisible(true);
        onDialogShown();
    } else if (TimedAction* entrance = prepareShow(Type{type})) {
        content->runAction(sequence(engine::show(), entrance, call([this] { onDialogShown(); })));
    }
    playButtonShowAni();
}

TimedAction* ZVModalDialogEx::prepareShow(Type type) {
    Node* content = getContentNode();
    const float scale = getContentBase()->getSavedScale();
    switch (type) {
        case Type::Overshoot: fadeContentIn(0.3F); return popTo(scale, 0.15F);
        case Type::Grow: content->setScale(0); return popTo(scale, 0.25F);
        case Type::Shrink:
            content->setScale(1.5F * scale);
            fadeContentIn(0.2F);
            return scaleTo(0.2F, scale);
        case Type::FromAbove:
        case Type::FromBelow: {
            const Vec2 beyond{0, type == Type::FromAbove ? -kOvershoot : kOvershoot};
            // Home is where the content stands now, so it is read before the content is moved off
            // screen. With home at y 300, FromAbove slides down to 250 and then rises by 50 to
            // rest at 300.
            const Vec2 home = content->getPosition();
            content->setPosition(getPlaceOffScreen(type == Type::FromAbove));
            content->setScale(scale);
            return sequence(gently(moveTo(0.3F, home + beyond)), gently(moveBy(0.2F, -beyond)));
        }
        case Type::Squash:
            content->setScale(0.3F * scale, 0.05F * scale);
            fadeContentIn(0.4F);
            return sequence(eased(Ease::SineIn, scaleTo(0.23F, 0.9F * scale, 0.2F * scale)),
                            gently(scaleTo(0.17F, scale)));
        default: return nullptr;
    }
}

/// The mask is on its way already: it takes this time when the dialog closes.
void ZVModalDialogEx::fadeContentIn(float seconds) {
    setMaskDuration(seconds);
    getContentBase()->runActionFadeInSavedOpacity(seconds);
}

Vec2 ZVModalDialogEx::getPlaceOffScreen(bool above) const {
    // Half the height plus 10 clears the edge for content placed by its middle: a height of 400 in
    // a design height of 768 gives 978 above and -210 below.
    const float clearance = getContentNode()->getContentSize().height / 2 + 10;
    return {getContentNode()->getPositionX(), above ? View::instance().getDesignSize().height + clearance : -clearance};
}

void ZVModalDialogEx::playButtonShowAni() {
    const auto* layout = dynamic_cast<KVLayerJson*>(getContentNode());
    float wait = 0.2F;
    for (const std::string& name : m_animatedButtons) {
        if (KVSprite* button = layout ? layout->getSubSprite(name) : nullptr) {
            // The current scale is no use as a target: an earlier pop that is still waiting or
            // running leaves it at 0 or somewhere between.
            const float scale = button->getSavedScale();
            button->setScale(0);
            button->runAction(sequence(delay(wait), popTo(scale, 0.15F)));
        }
        // Counted even for a name the layout lacks, so the others keep their times: 0.2, 0.4 and
        // 0.6 seconds with the default interval.
        wait += m_buttonInterval;
    }
}

void ZVModalDialogEx::doCloseAnimation(int type) {
    Common::sound.play("common:close");
    Node* content = getContentNode();
    // This also drops the last step of an entrance started by this class, so its onDialogShown()
    // won't follow once closing has begun.
    content->stopAllActions();
    if (Type{type} == Type::Instant) {
        content->setVisible(false);
        onDialogClosedDone();
    } else if (TimedAction* exit = prepareClose(Type{type})) {
        content->runAction(sequence(exit, call([this] { onDialogClosedDone(); })));
    }
}

TimedAction* ZVModalDialogEx::prepareClose(Type type) {
    KVBase* content = getContentBase();
    const float scale = content->getSavedScale();
    // An exit may cut into an entrance at any size, so these types first return to full scale. The
    // test relies on the enum's order: a type added between Overshoot and Squash is included.
    if (type >= Type::Overshoot && type <= Type::Squash) getContentNode()->setScale(scale);
    switch (type) {
        case Type::Pop:
            content->runActionFadeOut(0.2F, 0.2F);
            return sequence(scaleTo(0.2F, 1.3F * scale), scaleTo(0.2F, 0.1F * scale), hide());
        case Type::EaseBack:
            content->runActionFadeOut(0.2F, 0.3F);
            return sequence(spawn(fadeOut(0.5F), eased(Ease::BackIn, scaleTo(0.5F, 0.5F))), hide());
        case Type::Overshoot: content->runActionFadeOut(0.3F); return sequence(popTo(scale, 0.15F), hide());
        case Type::Grow:
            content->runActionFadeOut(0.5F);
            return sequence(scaleTo(0.15F, 1.1F * scale), scaleTo(0.15F, 0), hide());
        case Type::Shrink: content->runActionFadeOut(0.2F); return sequence(scaleTo(0.2F, 1.5F * scale), hide());
        case Type::FromAbove:
        case Type::FromBelow: {
            const Vec2 runUp{0, type == Type::FromAbove ? -kOvershoot : kOvershoot};
            return sequence(engine::show(), gently(moveBy(0.2F, runUp)),
                            gently(moveTo(0.3F, getPlaceOffScreen(type == Type::FromAbove))));
        }
        case Type::Squash:
            content->runActionFadeOut(0.4F);
            return sequence(engine::show(), eased(Ease::SineIn, scaleTo(0.17F, 0.9F * scale, 0.2F * scale)),
                            gently(scaleTo(0.23F, 0.3F * scale, 0.05F * scale)));
        default: return nullptr;
    }
}

void ZVModalDialogEx::onDialogClosedDone() {
    // The callback is copied before the call, so it may replace m_onCloseDone without destroying
    // the function that is running.
    if (const ZVDialogCallback done = m_onCloseDone) done(this);
}

}  // namespace hollimo
