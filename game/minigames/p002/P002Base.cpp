/*
 * Builds the scrolling street from a layout, puts racers and obstacles on it, and moves it during
 * play. The order of calls matters: init stores the page and draws an obstacle group for each
 * quarter, initSceneJson loads the layout, and initSceneLayer finds the nodes that addRacer and
 * relateBuff then rely on. Obstacles start as named markers in the layout's groups; the name
 * decides the type, and createBuff puts the obstacle on the lane and hands it to its racer. When
 * moveMap shifts the lanes, the obstacles go along as their children.
 */
#include "game/minigames/p002/P002Base.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/RenderTexture.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p002/P002.h"
#include "game/minigames/p002/P002Sound.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/role/RoleUtil.h"

namespace hollimo {
namespace {

constexpr int kGroupVariants = 3;

struct Intro {
    Vec2 from;
    float seconds = 0;
};
constexpr Intro kIntros[] = {{{-218, 58}, 2}, {{-296, 188}, 3}, {{-138, 318}, 2.4F}};

// An index outside the table gives the origin and zero seconds instead of reading past the end.
Intro introOf(int index) {
    return index >= 0 && index < std::ssize(kIntros) ? kIntros[index] : Intro{};
}

// Must match the names in the layout: lane 2, quarter 3, variant 1 gives "ob_pos_2_03_01".
std::string groupName(int lane, int quarter, int variant) {
    return format("ob_pos_%d_%02d_%02d", lane, quarter, variant);
}

// The first word found wins, so a name with both "ban" and "pos" is a Block. A name with only
// "pos" is drawn anew on each call, so two racers given the same group may get different obstacles
// there.
BuffType buffOfMarker(const std::string& name) {
    const auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
    if (has("int")) return BuffType::Mud;
    if (has("ban")) return BuffType::Block;
    if (has("shoes")) return BuffType::Shoes;
    if (has("pos")) return KVUtils::randomInt(2) == 0 ? BuffType::Block : BuffType::Mud;
    return BuffType::None;
}

struct BuffLook {
    BuffType type;
    const char* file;
    bool skeleton;
    float scale;
    float lift;
};
// BuffType::None has no row, which is how createBuff knows to make nothing for an unknown marker.
constexpr BuffLook kBuffLooks[] = {
    {BuffType::Mud, "game/P002_scooter/muddy.png", false, 0.5F, 0},
    {BuffType::Block, "game/skeleton/P002/block/block", true, 0.7F, 20},
    {BuffType::Shoes, "game/skeleton/P002/fly/fly", true, 0.7F, 0},
};

}  // namespace

// The street

bool P002Base::init(P002* page) {
    if (!page || !KVLayer::init()) return false;
    m_page = page;
    m_visibleRect = page->getVisibleRect();
    setActionNode(create<Node>());
    addChild(m_actionNode);
    // Numbered from 1 to 3, as in the group names. Drawn once here, so all lanes and racers of a
    // race use the same variants.
    for (int& variant : m_groupVariants) variant = KVUtils::randomInt(kGroupVariants) + 1;
    initCourse();
    return true;
}

bool P002Base::initSceneJson(const char* file) {
    // A second call keeps the layout already loaded, whatever file it names.
    if (m_layout) return true;
    m_layout = KVLayerJson::create(file);
    if (!m_layout) return false;
    m_layout->setIgnoreAnchorPointForPosition(false);
    m_layout->setAnchorPoint(kAnchorMiddle);
    m_layout->setPosition(m_visibleRect.center());
    addChild(m_layout);
    return true;
}

// Needs the layout from initSceneJson. Only a missing lane makes it fail; the progress bar may be
// absent.
bool P002Base::initSceneLayer() {
    m_camera = m_layout->getSubNode("scene01");
    m_backgrounds = {m_layout->getSubNode("scene02"), m_layout->getSubNode("scene03"), m_layout->getSubNode("scene04")};
    m_track = YVGet::node("bg_track", m_camera);
    m_roleLayer = YVGet::node("roleLayer", m_camera);
    for (int lane = 0; lane < kLaneCount; ++lane)
        m_lanes[lane] = YVGet::node(format("ob_pos_%d", lane + 1), m_roleLayer);
    m_progressBar = m_layout->getSubLayer("barLayer");
    if (m_progressBar) m_progressBar->saveCurrentPosition();

    const bool hasLanes = std::ranges::all_of(m_lanes, [](const Node* lane) { return lane != nullptr; });
    if (!hasLanes) logError("%s: a lane is missing", m_layout->getJsonFileName().c_str());
    return hasLanes;
}

void P002Base::hideBuffLayers(int rows) {
    for (int lane = 1; lane <= rows; ++lane) {
        for (int quarter = 1; quarter <= std::ssize(m_groupVariants); ++quarter) {
            for (int variant = 1; variant <= kGroupVariants; ++variant) {
                KVLayer* group = YVGet::kv_layer(groupName(lane, quarter, variant), m_roleLayer);
                // Hiding is enough: relateBuff can still read the markers of a hidden group, and
                // the obstacles made from them are children of the lane, so they stay visible.
                if (group) group->setVisible(false);
            }
        }
    }
}

// Racers

void P002Base::dressRole(RoleBase* racer, int performer) {
    racer->getRole()->setSkin(RoleUtil::getRacerSkin(performer));
}

int P002Base::getCurrentPerformer() {
    return GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag());
}

std::vector<int> P002Base::drawOtherPerformers() {
    std::vector<int> candidates{1, 2, 3, 4, 5}, drawn;
    GameCommonFunc::removeUsedElementForVector(getCurrentPerformer(), candidates);
    while (!candidates.empty()) {
        drawn.push_back(candidates[KVUtils::randomInt(static_cast<int>(candidates.size()))]);
        // Removing each drawn number keeps it from coming twice and lets the loop end.
        GameCommonFunc::removeUsedElementForVector(drawn.back(), candidates);
    }
    return drawn;
}

P002Role* P002Base::createRole(int performer, bool lead, float normal, float min, float max, float end) {
    P002Role* racer = createRole(RoleUtil::getRacerSkeletonName(performer), lead, normal, min, max, end);
    dressRole(racer, performer);
    return racer;
}

P002Role* P002Base::createRole(const std::string& skeleton, bool lead, float normal, float min, float max, float end) {
    auto* racer = create<P002Role>(this, skeleton, lead);
    // A later lead replaces the earlier one as the racer that getLead returns.
    if (lead) m_lead = racer;
    racer->setNormalSpeed(normal);
    racer->setMinSpeed(min);
    racer->setMaxSpeed(max);
    racer->setEndDistance(end);
    return racer;
}

// The racer joins the role layer and not a lane, so moveMap doesn't carry it along. Its place is
// left to the caller.
P002Role* P002Base::addRacer(int performer, bool lead, int flagNumber) {
    P002Role* racer =
        createRole(performer, lead, P002Role::kCruisingSpeed, P002Role::kMudSpeed, P002Role::kBoostSpeed, kTrackLength);
    racer->setCurMoveSpeed(P002Role::kCruisingSpeed);
    m_roleLayer->addChild(racer);
    if (Node* way = YVGet::node("progreesLength", m_progressBar)) {
        racer->setPgFlagSprite(getPgFlagSprite(way, format("sign_%02d", flagNumber), "pic", performer));
        // The bar's width stands for the whole track, so the flag's way is measured against it.
        racer->setPgTotalLen(way->getContentSize().width);
    }
    return racer;
}

KVSprite* P002Base::getPgFlagSprite(Node* bar, const std::string& flagName, const std::string& picName, int performer) {
    KVSprite* flag = YVGet::kv_sprite(flagName, bar);
    if (KVSprite* head = YVGet::kv_sprite(picName, flag)) {
        head->loadSpriteTexture(format("game/P002_scooter/progressbar/role%02d.png", performer), false);
    }
    return flag;
}

Vec2 P002Base::getRoleIntroPos(int index) {
    return introOf(index).from;
}

float P002Base::getRoleIntroInterval(int index) {
    return introOf(index).seconds;
}

// Obstacles

void P002Base::relateBuff(RoleBase* racer, int lane) {
    // The quarter is raised before use and so starts at 1: variants 2, 1, 3, 1 on lane 1 name the
    // groups "ob_pos_1_01_02", "ob_pos_1_02_01", "ob_pos_1_03_03" and "ob_pos_1_04_01".
    for (int quarter = 0; const int variant : m_groupVariants) {
        referGenerateBuff(groupName(lane, ++quarter, variant), getLane(lane), racer);
    }
}

void P002Base::referGenerateBuff(const std::string& groupName, Node* lane, RoleBase* racer) {
    referGenerateBuff(YVGet::node(groupName, m_roleLayer), lane, racer);
}

void P002Base::referGenerateBuff(const Node* group, Node* lane, RoleBase* racer) {
    if (group) generateBuff(group->getChildren(), lane, racer);
}

void P002Base::generateBuff(const std::vector<RefPtr<Node>>& markers, Node* lane, RoleBase* racer) {
    // A marker's position within its group is taken unchanged as a position in the lane; an offset
    // of the group itself isn't added.
    for (const Node* marker : markers) createBuff(lane, marker->getPosition(), buffOfMarker(marker->getName()), racer);
}

void P002Base::createBuff(Node* lane, Vec2 position, BuffType type, RoleBase* owner) {
    const auto* look = std::ranges::find(kBuffLooks, type, &BuffLook::type);
    auto* buff = look != std::end(kBuffLooks) ? create<P002Buff>(look->file, type, look->skeleton) : nullptr;
    if (!buff) return;
    buff->setScale(look->scale);
    buff->setAnchorPoint(kAnchorMiddle);
    buff->setPosition(position + Vec2{0, look->lift});
    lane->addChild(buff);
    // The lane draws and moves the obstacle, while the racer keeps it in its own list. Racers
    // given the same lane therefore get separate obstacles.
    owner->addBuff(buff);

    if (auto* shadow = type == BuffType::Shoes ? create<KVSprite>("game/P002_scooter/shadow.png") : nullptr) {
        // The shadow lies on the ground below the shoes, whatever their height, and one step
        // behind them in drawing order.
        shadow->setPosition({position.x, kGroundY});
        lane->addChild(shadow, buff->getLocalZOrder() - 1);
        buff->setShadowSprite(shadow);
    }
}

// Play

void P002Base::moveMap(float dx) {
    constexpr float kParallax[] = {0.25F, 0.15F, 0.05F};
    YVNode::pos_offset(m_track, {-dx, 0});
    for (Node* lane : m_lanes) YVNode::pos_offset(lane, {-dx, 0});
    for (size_t i = 0; i < m_backgrounds.size(); ++i) YVNode::pos_offset(m_backgrounds[i], {-kParallax[i] * dx, 0});
}

void P002Base::changePgByAd() {
    m_page->changePgByAd(m_progressBar);
}

void P002Base::addCompletePar(Node* parent, const char* nodeName, const char* particle) const {
    Node* place = YVGet::node(nodeName, parent);
    // The shift adds to the node's present position, so each further call for the same node would
    // move it again.
    YVNode::pos_offset(place, m_page->getDesignOffset());
    YVParticle::add_by_node(particle, place);
}

void P002Base::gameFinish(int stars, float wait) {
    stopRidingSounds();
    m_page->gameFinish(GameNumber::ScooterRace, stars, wait);
}

void P002Base::stopRidingSounds() {
    Common::sound.stop(P002Sound::kRolling);
    Common::sound.stop(P002Sound::kRush);
}

void P002Base::onExit() {
    KVLayer::onExit();
    // The race goes on while the page fades out, and may have started a loop since the sounds were stopped.
    stopRidingSounds();
}

}  // namespace hollimo
