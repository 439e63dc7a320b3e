/*
 * Turns points into a growing bar and lights stars as the score passes their marks. The running
 * score drives both the bar's percentage and the number of lit stars. init must succeed first,
 * since changePgBar uses the bar and the stars unchecked.
 */
#include "game/minigames/p006/ProgressBarNode.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ProgressTimer.h"
#include "game/data/Common.h"
#include "game/shell/kit/FillingBar.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {
namespace {

constexpr float kFullScore = 640;
constexpr std::array<float, 3> kStarScores{160, 320, 480};
constexpr float kGrowSeconds = 0.5F;

}  // namespace

bool ProgressBarNode::init(KVLayer* layer) {
    m_bar = replaceByFillingBar(YVGet::kv_sprite("bar", layer));
    return m_bar && initStars(*layer);
}

bool ProgressBarNode::initStars(KVLayer& layer) {
    const Size size = layer.getContentSize();
    for (size_t i = 0; i < m_stars.size(); ++i) {
        m_stars[i] = YVGet::kv_sprite(format("star%02zu", i + 1), &layer);
        if (!m_stars[i]) return false;
        // Each star stands at its mark's share of the layer's width: 160 of 640 puts the first at
        // a quarter.
        m_stars[i]->setPosition({size.width * kStarScores[i] / kFullScore, size.height / 2});
        m_stars[i]->setLocalZOrder(m_bar->getLocalZOrder() + 1);
    }
    return true;
}

// One gain may light several stars: going from 0 to 330 passes 160 and 320, so the level rises to
// 2.
void ProgressBarNode::changePgBar(float points) {
    m_score += points;
    m_bar->stopAllActions();
    m_bar->runAction(progressTo(kGrowSeconds, m_score / kFullScore * 100));
    while (m_level < std::ssize(kStarScores) && m_score >= kStarScores[m_level]) lightNextStar();
}

void ProgressBarNode::lightNextStar() {
    // The level counts the lit stars and so is also the index of the next one.
    KVSprite* star = m_stars[m_level++];
    star->loadSpriteTexture("game/P006_match/bar/star_01.png", false);
    YVParticle::add_by_node("particles/light_on.plist", star, star, 1);
    Common::sound.play("P004:004");
}

}  // namespace hollimo
