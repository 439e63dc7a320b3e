// Under a frame three buttons offer the poses, and the right one makes a photo.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Common.h"
#include "game/minigames/p001/CatwalkRules.h"
#include "game/minigames/p001/DashedFrame.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

constexpr float kButtonsFadeTime = 0.2F;

/// What the nodes show within an area of the world; null for an empty one.
KVSprite* photograph(const Rect& area, std::initializer_list<Node*> nodes) {
    // Nodes are drawn in list order, so the background has to come first. Each is drawn at its
    // position less the area's origin, which makes the texture show just that area: with the
    // origin at (300, 100), a node at (500, 100) lands at (200, 0).
    auto* film = create<RenderTexture>(area.size);
    if (!film) return nullptr;
    film->begin();
    for (Node* node : nodes) YVNode::visit_node(node, node->getPosition() - area.origin);
    film->end();
    return GameCommonFunc::createSpriteByRenderTexture(film);
}

}  // namespace

// The buttons

void P001::initButton() {
    constexpr Vec2 kAbovePerformer{0, 280};
    constexpr Vec2 kPlaces[CatwalkRules::kPoses] = {{-100, 100}, {0, 120}, {100, 100}};
    m_poseButtons = create<KVLayer>();
    m_poseButtons->setContentSize({});
    m_poseButtons->setVisible(false);
    m_poseButtons->setCascadeOpacityEnabled(true);
    m_poseButtons->setOpacity(0);
    getLayout()->addChild(m_poseButtons, kForegroundZ, "poses");
    m_poseButtons->followNode(m_roleLayer, kAbovePerformer, true, true);

    for (int pose = 1; pose <= CatwalkRules::kPoses; ++pose) {
        auto* button = create<KVSprite>(DashedFrame::getPoseFile(pose));
        // A missing picture drops only its own button; the others keep their place and number,
        // because both come from the loop's pose and not from a count of children.
        if (!button) continue;
        // The saved position is where showButton sends the button after starting it from the
        // middle.
        button->setSavedPosition(kPlaces[pose - 1]);
        button->noClickMoveEffect();
        button->setOnClick(handler(&P001::onButtonClicked));
        // The tag is the pose number, which onButtonClicked reads back.
        m_poseButtons->addChild(button, 0, pose);
    }
}

/// Whether the performer stands, ready to pose, under a frame that is fully there.
bool P001::frameCollideRole(const DashedFrame* frame) const {
    constexpr float kReach = 200;
    // m_canNext is false while a pose plays, a running action means the performer's layer may
    // still be moving, and an opacity below 255 rules out a frame that is fading or was blanked
    // after its photo.
    if (!m_canNext || m_roleLayer->getNumberOfRunningActions() > 0 || frame->getSprite()->getOpacity() != 255) {
        return false;
    }
    // Only the horizontal distance counts, and the limit itself is outside: 199 is near enough,
    // 200 is not.
    return std::abs(frame->getSprite()->getPositionWorld().x - m_role->getPositionWorld().x) < kReach;
}

void P001::checkButtonShow() {
    // The old frame is let go before the search, so a single call can drop it and take up the next
    // one. showButton then stops the fade that hideButton has just started.
    if (m_currentFrame && !frameCollideRole(m_currentFrame)) {
        hideButton();
        m_currentFrame = nullptr;
    }
    for (const auto& frame : m_frames) {
        // At most one frame is current. The first match in list order wins, and the rest are
        // skipped even if they are also within reach.
        if (m_currentFrame || !frameCollideRole(frame.get())) continue;
        m_currentFrame = frame.get();
        showButton();
    }
}

void P001::showButton() {
    // A fade left over from hideButton ends in hide(), which would make the buttons vanish again
    // after they were shown.
    m_poseButtons->stopAllActions();
    m_poseButtons->setVisible(true);
    m_poseButtons->setScale(0);
    std::vector<TimedAction*> parts{fadeIn(kButtonsFadeTime), eased(Ease::BackOut, scaleTo(kButtonsFadeTime, 1))};
    for (KVBase* button : m_poseButtons->getKVChildren()) {
        Node* node = button->nodeInstance();
        node->setPosition({});
        node->setOpacity(255);
        // The moves are targeted at the buttons but run on their parent, so one stopAllActions on
        // m_poseButtons halts the fade, the growth and the fanning out together.
        parts.push_back(targeted(node, eased(Ease::SineOut, moveTo(0.15F, button->getSavedPosition()))));
    }
    m_poseButtons->runAction(spawn(parts));
}

void P001::hideButton() {
    m_poseButtons->stopAllActions();
    m_poseButtons->runAction(sequence(fadeOut(kButtonsFadeTime), hide()));
}

// Posing

void P001::onButtonClicked(Node* button, KVTouchEvent* /*event*/) {
    // The frame is copied because m_currentFrame doesn't last: with m_canNext false, the next
    // checkButtonShow clears it and hides the buttons, while the pose callback still needs the
    // frame.
    DashedFrame* frame = m_currentFrame;
    if (!frame || !m_canNext) return;
    Common::sound.play("Common:button");
    m_roleLayer->stopAllActions();
    frame->hold();
    m_canNext = false;
    // Each count taken here is given back once, either below when the pose is wrong or in
    // countPhoto when the photo has been handled.
    ++m_photosInProgress;

    const int pose = button->getTag();
    rolePlayAnimation(pose, [this, frame, pose] {
        if (frame->accepts(pose)) return flashAndKeepPhoto(frame);
        frame->getSprite()->runAction(frameMissedAction(frame));
        --m_photosInProgress;
    });
}

/// The callback runs once the performer has struck the pose.
void P001::rolePlayAnimation(int pose, const std::function<void()>& poseCallback) {
    // Performer 4 strikes poses 1 and 2 ten frames after the event, about 0.17 seconds at 60
    // frames a second. Pose 3, and every pose of the other performers, is reported at once.
    constexpr int kSlowPerformer = 4, kSlowFrames = 10;
    const bool slow = m_role->getPerformer() == kSlowPerformer && pose <= 2;
    // The listener is set before the animation starts, so that an early event is not lost.
    m_role->setEventListener([this, slow, poseCallback](int /*track*/, const skeletal::Event& event) {
        if (event.name != "pose") return;
        logDebug("the pose is struck");
        if (!slow) return poseCallback();
        runActionDelay(static_cast<float>(kSlowFrames * Director::instance().getFrameInterval()), poseCallback);
    });

    const std::string animation = format("aniPose%02d", pose);
    m_role->playAnimation(animation);
    // The performer is freed by the length of the animation, not by the pose event, so the next
    // pose doesn't wait for the photo's flight to end.
    m_role->runActionDelay(m_role->getAnimationDuration(animation), [this] {
        m_role->stopAnimation();
        m_role->playAnimation("aniIdle", true);
        m_canNext = true;
    });
}

// The photo

void P001::flashAndKeepPhoto(DashedFrame* frame) {
    constexpr float kFlashTime = 0.2F;
    // The picture is taken before the flash is started, so it keeps the pose of this very moment.
    KVSprite* photo = takePhoto(frame);
    const auto takeFrameAway = [this, frame] {
        // At opacity 0 the frame fails the test in frameCollideRole, so it can't be chosen again
        // until it is fully visible.
        frame->getSprite()->setOpacity(0);
        frame->getSprite()->runAction(frameRepeatAction(frame));
    };
    m_white->flash(kFlashTime, takeFrameAway, [this, frame, photo] {
        TimedAction* keep = photo ? showFlyPhotoAction(photo) : nullptr;
        // The sequence runs on the page and not on the photo, which is removed at the end of its
        // flight, before countPhoto is called.
        runAction(spawn(frame->hideCameraBubbleAction(true), sequence(keep, call([this] { countPhoto(); }))));
    });
}

KVSprite* P001::takePhoto(DashedFrame* frame) {
    constexpr int kPhotoZ = 1001, kLargestTilt = 30;
    Common::sound.play("P001:takepic");
    const Rect area = frame->getSprite()->getContentRectInWorld();
    KVSprite* photo = photograph(area, {part("02/bg"), m_roleLayer});
    if (!photo) return nullptr;

    photo->setPosition(frame->getLayer()->getPosition());
    // The photo starts at nothing over its frame; showFlyPhotoAction makes it grow.
    photo->setScale(0);
    photo->setRotation(static_cast<float>(randomBetween(-kLargestTilt, kLargestTilt)));
    // Without the cascade, the border and the face would stay opaque while the photo fades at the
    // counter.
    photo->setCascadeOpacityEnabled(true);
    addChild(photo, kPhotoZ, "snapshot");
    if (auto* border = create<Sprite>("game/P001_makeup/Catwalks/photo.png")) {
        border->setPosition(photo->getContentSize().center());
        photo->addChild(border);
    }
    ratePhoto(photo, frame);
    m_albumItems.emplace_back(create<KVScrollItem>(photo, area.size.width, area.size.height));
    return photo;
}

/// The face that tells the rating stays hidden until the album shows it.
void P001::ratePhoto(KVSprite* photo, const DashedFrame* frame) {
    // The rule gets the signed horizontal offset: a frame at 520 and a performer at 500 give 20.
    // It must run once per photo, since it also raises m_goodPhotos.
    const bool good =
        CatwalkRules::isGoodPhoto(frame->getLayer()->getPositionX() - m_roleLayer->getPositionX(),
                                  frame->getSprite()->getContentSize().width, m_roleLayer->getContentSize().width);
    if (good) ++m_goodPhotos;
    auto* face = create<Sprite>(good ? "game/P001_makeup/show/xiaolian.png" : "game/P001_makeup/show/xiaolian1.png");
    if (!face) return;
    // With anchor and normalized position both at (1, 1), the face's top right corner sits in the
    // photo's top right corner, whatever the photo's size.
    face->setAnchorPoint({1, 1});
    face->setVisible(false);
    photo->addChild(face, 0, "face");
    face->setNormalizedPosition({1, 1});
}

/// The photo pops up and flies to the counter.
TimedAction* P001::showFlyPhotoAction(KVSprite* photo) {
    constexpr Vec2 kStackBesideCounter{71.5F, 0};
    constexpr float kPopTime = 0.15F, kFlightTime = 0.5F;
    // The offset is added in the space of the counter's parent and the sum is then converted, so
    // it follows any scaling of that parent.
    const Vec2 stack =
        m_photoCounter->getParent()->convertToWorldSpace(m_photoCounter->getPosition() + kStackBesideCounter);
    TimedAction* fly =
        spawn(eased(Ease::BackIn, scaleTo(kFlightTime, 0.25F)), eased(Ease::SineIn, moveTo(kFlightTime, stack)));
    // The steps take 0.15 + 0.15 + 0.2 + 0.5 + 0.15 = 1.15 seconds. Removal comes last, once
    // nothing is left to see.
    return targeted(
        photo, sequence(scaleTo(kPopTime, 1.1F), scaleTo(kPopTime, 1), delay(0.2F), fly, fadeOut(0.15F), removeSelf()));
}

void P001::countPhoto() {
    constexpr float kBounceTime = 0.15F;
    // The count is raised before it is written, and padded to two digits: the seventh photo shows
    // 07.
    m_photoCounter->setString(format("%02d", ++m_photoCount));
    Node* stack = m_photoCounter->getParent()->getChildByName("quantity_1");
    stack->runAction(sequence(scaleTo(kBounceTime, 1.1F), scaleTo(kBounceTime, 1)));
    --m_photosInProgress;
}

}  // namespace hollimo
