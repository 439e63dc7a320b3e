// The tails that a bomb throws at its targets, and the trails that stripes send off the screen.
#include "engine/actions/Actions.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/Common.h"
#include "game/minigames/p006/P006.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {
namespace {

// The carrier is drawn flying to the right.
constexpr float kRightwards = 0, kDownwards = 90, kLeftwards = 180, kUpwards = -90;

}  // namespace

// The tails fly side by side, and the removal starts half a second after they have struck. A
// volley without targets has nothing to show and goes straight to the removal. Both ways end in
// animationRemove, which keeps the cascade going.
void P006::particleAction(const GemBoard::Volley& volley) {
    constexpr float kSuspenseSeconds = 0.5F;
    if (volley.targets.empty()) return animationRemove();
    std::vector<TimedAction*> tails;
    for (Gem* target : volley.targets) tails.push_back(boomParticleMove(spriteOf(volley.bomb), spriteOf(target)));
    Common::sound.play("P006:006");
    runAction(sequence(spawn(tails), after(kSuspenseSeconds, [this] { animationRemove(); })));
}

TimedAction* P006::boomParticleMove(const ShapeSprite* bomb, ShapeSprite* target) {
    constexpr float kFlightSeconds = 0.2F;
    Node* tail = YVParticle::add_by_node("particles/gemtail02.plist", getLayout(), bomb, kEffectZ);
    // The strike runs only when the tail has arrived, so the target changes its look at the moment
    // of the hit. The tail removes itself afterwards.
    const auto strike = [this, target] {
        target->changeSkinByDisplayMode();
        YVParticle::add_by_node(kPopParticles, getLayout(), target, kEffectZ);
    };
    return sequence(targeted(tail, moveTo(kFlightSeconds, YVNode::pos_to_other(target, getLayout(), true))),
                    call(strike), targeted(tail, removeSelf()));
}

// A stripe sends two trails, one to each side. A gem that clears both ways sends four. With
// isAroundAddHV the reach of 1 widens this to three rows and three columns, so up to twelve. Rows
// and columns outside the board are skipped: in a corner two of each remain, which makes eight.
bool P006::spParticleHandle(const Gem& gem) {
    const bool crosses = gem.isHV() || gem.isAroundAddHV();
    const bool alongRows = crosses || gem.isHorizontalMode();
    const bool alongColumns = crosses || gem.isVerticalMode();
    const int reach = gem.isAroundAddHV() ? 1 : 0;
    const auto inWorld = [this](Cell cell) {
        return m_boardLayer->convertToWorldSpace(getShapeSpriteDstPosition(cell));
    };

    for (int offset = -reach; offset <= reach; ++offset) {
        if (const Cell cell = gem.getCell() + Cell{offset, 0}; alongRows && GemBoard::contains(cell)) {
            const Vec2 from = inWorld(cell);
            // The trails end at the edges of the window and not of the board, so the targets are
            // given in world coordinates.
            addSpParticle(from, {0, from.y}, kLeftwards);
            addSpParticle(from, {getWinSize().width, from.y}, kRightwards);
        }
        if (const Cell cell = gem.getCell() + Cell{0, offset}; alongColumns && GemBoard::contains(cell)) {
            const Vec2 from = inWorld(cell);
            addSpParticle(from, {from.x, 0}, kDownwards);
            addSpParticle(from, {from.x, getWinSize().height}, kUpwards);
        }
    }
    return alongRows || alongColumns;
}

// Flies one carrier from a world point to another, with the particles attached to it so that they
// travel along. Both points are converted to the layout's space, because the carrier is the
// layout's child.
void P006::addSpParticle(Vec2 worldFrom, Vec2 worldTo, float rotation) {
    constexpr float kSpeed = 1000;
    auto* carrier = KVSkeletonAnimation::createWithFile("game/skeleton/p006/blast/blast");
    carrier->setPosition(getLayout()->convertToNodeSpace(worldFrom));
    carrier->setRotation(rotation);
    getLayout()->addChild(carrier, kEffectZ, "blast");
    YVParticle::add("particles/gemtail.plist", carrier);

    // The time follows from the distance, so that long and short trails have the same average
    // speed: 500 units take half a second.
    TimedAction* flight = moveTo(worldFrom.distance(worldTo) / kSpeed, getLayout()->convertToNodeSpace(worldTo));
    carrier->runAction(sequence(eased(Ease::SineIn, flight), removeSelf()));
}

}  // namespace hollimo
