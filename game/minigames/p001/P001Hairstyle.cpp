// The fifth and sixth steps: the hood gives the performer a hairstyle, and the dress-up layer takes over.
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ProgressTimer.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

/// The hair of each item of the panel; before them, the performer's own.
constexpr int kGirlsHair[] = {0, 4, 7, 6, 9, 5, 8};
// The index is an item's tag: item 3 gives a girl hair 6 and a boy hair 7. An item added to the
// panel needs an entry in its table, or prepareHairstyles leaves it without handlers.
constexpr int kBoysHair[] = {0, 3, 6, 7, 4, 5, 8};

constexpr const char* kPanel = "01/hairui_layer/hairui_bg";
constexpr const char* kFill = "clip";
// Lets nextCallback3 stop the pending end of the cheer without touching the performer's other
// actions.
constexpr int kCheerTag = 1113;

/// Blinks a "wait" sign on an item, which takes no touch meanwhile.
void refuse(KVSprite* item) {
    // The item is disabled once the sign exists, so a missing picture can't leave it disabled for
    // good. Three waits of 0.2 seconds make 0.6 until it takes touches again.
    constexpr float kBlinkTime = 0.2F;
    auto* sign = create<Sprite>("game/P001_makeup/hairmachine/c.png");
    if (!sign) return;
    item->setEnabled(false);
    sign->setPosition(item->getContentSize().center());
    item->addChild(sign, 0, "wait sign");
    sign->runAction(sequence(delay(kBlinkTime), hide(), delay(kBlinkTime), show(), delay(kBlinkTime), removeSelf(),
                             call([item] { item->setEnabled(true); })));
}

/// Fills an item's tile from the bottom, to show how long the hood still takes.
void fillTile(Node* tile, float seconds) {
    constexpr int kFillZ = 15;
    const auto* floor = tile->getChildByName<Sprite>("floor");
    auto* color = create<Sprite>("game/P001_makeup/hairmachine/b.png");
    if (!floor || !floor->getSpriteFrame() || !color) return;

    auto* bar = create<ProgressTimer>(color, ProgressTimer::Type::Bar);
    // The bar grows from its bottom edge and in height only, keeping its full width.
    bar->setMidpoint({0.5F, 0});
    bar->setBarChangeRate({0, 1});
    bar->runAction(progressFromTo(seconds, 0, 100));

    // The floor's own picture is the stencil, so the colour keeps the outline of the tile. Its
    // name lets forgetHairstyle take it away later.
    auto* clip = create<ClippingNode>(create<Sprite>(floor->getSpriteFrame()));
    clip->setAlphaThreshold(0.5F);
    clip->setPosition(floor->getPosition());
    clip->addChild(bar);
    tile->addChild(clip, kFillZ, kFill);
}

}  // namespace

// m_toolReady stays off until the panel has come in, so a touch before that gets the wait sign.
void P001::beginChooseHairstyle() {
    prepareHairstyles();
    prepareUndoButton();
    m_toolReady = false;
    celebrateStep();
    runActionDelay(0.5F, [this] {
        Common::sound.play("common:bar_in");
        for (const char* timeline : {"role02", "bathtub02", "hood01"}) getLayout()->playAnimationOnly(timeline);
        onLastFrame(getLayout()->playAnimationOnly("hairstyle01"), [this] { m_toolReady = true; });
    });
}

void P001::prepareHairstyles() {
    const bool boy = RoleUtil::isMan(m_role->getPerformer());
    m_hairTable = boy ? kBoysHair : kGirlsHair;
    Node* panel = part(kPanel);
    // The panel holds a layer for boys and one for girls; the one that isn't needed goes.
    panel->removeChildByName(boy ? "hairstyle_girllayer" : "hairstyle_boylayer");

    int index = 0;
    for (Node* tile : panel->getChildByName(boy ? "hairstyle_boylayer" : "hairstyle_girllayer")->getChildren()) {
        tile->removeChildByName("lock_icon");
        auto* item = tile->getChildByName<KVSprite>("hairstyle");
        // The index moves on only for tiles that have a hairstyle and starts at 1, because 0
        // stands for the performer's own hair. With tables of seven entries, a seventh item would
        // be skipped.
        if (!item || ++index >= std::ssize(m_hairTable)) continue;
        // The layout shows each style on one performer; the child should see it on the one who will wear it.
        item->loadSpriteTexture(format("game/P001_makeup/hairmachine/role%02d_%02d.png", m_role->getPerformer(), index),
                                false);
        item->setTag(index);
        item->setEffectColorEnabled(false);
        item->setOnTouchAble(handler(&P001::onHairstyleTouchAble));
        item->setOnClick(handler(&P001::onHairstyleClicked));
    }
}

// The button changes its picture while it is held. A release that isn't a click just restores the
// picture; a click clears the chosen item and then puts hair 0 back.
void P001::prepareUndoButton() {
    m_undoButton = part(kPanel)->getChildByName<KVSprite>("revocation");
    setUndoEnabled(false);
    m_undoButton->noClickMoveEffect();
    m_undoButton->setClickAble(true);
    m_undoButton->setOnTouchAble([this](Node*, KVTouchEvent*) {
        m_undoButton->loadSpriteTexture("game/P001_makeup/hairmachine/revocation02.png", false);
        return true;
    });
    m_undoButton->setOnTouchEnded([this](Node*, KVTouchEvent* event) {
        m_undoButton->loadSpriteTexture("game/P001_makeup/hairmachine/revocation01.png", false);
        if (!event->isClick()) return;
        Common::sound.play("common:click");
        forgetHairstyle();
        changeHiarstyle(0);
    });
}

void P001::setUndoEnabled(bool enabled) {
    m_undoButton->setEnabled(enabled);
    m_undoButton->setGrayEnabled(!enabled);
}

// While the hood or the panel is moving, the touch is turned down and answered with the wait sign.
bool P001::onHairstyleTouchAble(KVSprite* item, KVTouchEvent* /*event*/) {
    Common::sound.play("P001:choose");
    if (!m_toolReady) refuse(item);
    return m_toolReady;
}

void P001::onHairstyleClicked(KVSprite* item, KVTouchEvent* /*event*/) {
    constexpr uint8_t kWaitingOpacity = 180;
    hideNextButton();
    m_toolReady = false;
    // Must come before m_hairstyle is replaced, since it finds the old item's fill through that
    // pointer. It also switches undo off until the hood has lifted.
    forgetHairstyle();
    m_hairstyle = item;
    item->setEnabled(false);
    item->setOpacity(kWaitingOpacity);
    runHood(item);
}

// Clears the mark on the tile but not the hair itself, which is up to the caller. Does no harm
// when nothing has been chosen.
void P001::forgetHairstyle() {
    if (m_hairstyle) m_hairstyle->getParent()->removeChildByName(kFill);
    m_hairstyle = nullptr;
    setUndoEnabled(false);
}

/// The hood comes down and steams until its last puff has gone.
void P001::runHood(KVSprite* item) {
    auto* steam = part<ParticleSystem>("01/hood/emit_plist");
    // A puff sent out at the last moment can live for the life plus its variation. Two seconds of
    // emission with a life of 1 and a variation of 0.5 make 3.5. Without steam the hood lifts as
    // soon as it is down.
    const float steamTime = steam ? steam->getDuration() + steam->getLife() + steam->getLifeVar() : 0;
    // Covers the way down as well as the steam, so the tile is full when liftHood begins.
    fillTile(item->getParent(), getLayout()->getAnimationDuration("hood02") + steamTime);

    onLastFrame(getLayout()->playAnimationFramesOnly("hood02"), [=, this] {
        Common::sound.play("P001:machine");
        if (steam) {
            steam->resetSystem();
            steam->setLocalZOrder(-1);
        }
        runActionDelay(steamTime, [this, item] { liftHood(item); });
    });
}

// The hair changes before the hood's last timeline starts, so the new style is there when it
// rises. Next and undo come back when that timeline ends, but another style has to wait until the
// cheer is over.
void P001::liftHood(KVSprite* item) {
    KVUtils::playParticle("particles/oke.plist", item);
    item->setOpacity(255);
    changeHiarstyle(item->getTag());

    const auto offerAnother = [this, item] {
        m_role->playAnimation("aniIdle", true);
        m_toolReady = true;
        item->setEnabled(true);
    };
    onLastFrame(getLayout()->playAnimationFramesOnly("hood03"), [this, offerAnother] {
        enableNextBtn(true);
        setUndoEnabled(true);
        Common::sound.play(format("common:role%02d_happy", m_role->getPerformer()));
        m_role->playAnimation("aniHappy01");
        m_role->runAction(after(m_role->getAnimationDuration("aniHappy01"), offerAnother), kCheerTag);
    });
}

/// Index 0 is the performer's own hair. The change is saved.
void P001::changeHiarstyle(int index) {
    KVUtils::playParticle(index != 0 ? "particles/ok.plist" : "particles/qux.plist", part("01/role_layer/crash"));
    Common::sound.play("P003:003");
    // The index must lie within the table: 0 from the undo button, or an item's tag.
    m_role->setHair(m_hairTable[index]);
}

void P001::nextCallback3() {
    constexpr float kAdmiringTime = 2;
    celebrateStep();
    // The stopped action would have returned to the idle animation and made the hood ready again,
    // so idle is queued here and m_toolReady is switched off below.
    m_role->stopActionByTag(kCheerTag);
    m_role->addAnimation("aniIdle", true);
    part<KVLayer>("01")->setEnabled(false, true);
    hideNextButton();
    disableBackButton(true);
    // A wait sign that is still blinking will enable its item again.
    m_toolReady = false;
    m_canNext = false;
    m_nextStep = &P001::nextCallback4;

    const auto openWardrobe = [this] {
        auto* wardrobe = create<DressLayer>(m_role->getPerformer());
        if (!wardrobe) return;
        addChild(wardrobe, 0, "dressLayer");
        // The salon is only hidden, because the performer is still in it; changeToCatwalk removes
        // it. Without a wardrobe it stays in view, and nextCallback4 goes on regardless.
        part("01")->setVisible(false);
    };
    // Gives back what was locked above: m_canNext, the next button and, if there is one, the back
    // button, which fades in before it takes touches.
    const auto bringButtonsBack = [this] {
        m_canNext = true;
        enableNextBtn(true);
        if (KVButton* back = getBackButton()) {
            back->runAction(sequence(delay(0.2F), fadeIn(0.01F), call([back] { back->setEnabled(true, true); })));
        }
    };
    m_white->flash(WhiteFlash::kSceneChangeTime, openWardrobe, bringButtonsBack, kAdmiringTime);
}

}  // namespace hollimo
