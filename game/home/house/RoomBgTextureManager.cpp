/*
 * Hangs a house's wallpaper on its wall sprites and keeps one render texture that can be shown in
 * their place. Whatever that texture shows gets there through paint(), either a single picture
 * read from a file or the live wall and prop layers. init() creates the texture that the other
 * methods draw into and hide, so it has to succeed before they are called.
 */
#include "game/home/house/RoomBgTextureManager.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "framework/platform/KVUtils.h"
#include "game/data/progress/DataUtil.h"
#include "game/data/progress/PaperData.h"
#include "game/home/house/Room.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

// One save type for reading, writing and deleting. If they differed, discardSavedTexture() could
// leave a picture that loadTexture() still finds.
constexpr auto kSnapshot = RoomTextureHelper::SaveType::Normal;

}  // namespace

bool RoomBgTextureManager::init(Room* room) {
    if (!initManager(room)) return false;
    m_texture = create<RenderTexture>(room->getContentSize());
    if (!m_texture) return false;
    m_texture->setPosition(room->getContentSize().center());
    room->getRoomLayer()->addChild(m_texture, getRoomUtil()->getRoomTexZoder());

    loadPaper();
    return true;
}

void RoomBgTextureManager::loadPaper() {
    constexpr int kSheetCount = 4;
    const int paper = PaperData::getInstance()->hasPaperShow(getHouseIndex());
    if (!DataUtil::isUsefulPaperNumber(paper)) return;

    // House 3 with paper 12 gives House003/Prop/012/ below the paper path.
    const std::string folder = DScrollUtil::getPaperFilePath() + format("House%03d/Prop/%03d/", getHouseIndex(), paper);
    for (int sheet = 1; sheet <= kSheetCount; ++sheet) {
        KVSprite* wall = YVGet::kv_sprite("bg_" + to2Number(sheet), doIns()->getBgLayer());
        // A layout may lack some of the four walls; the others still get their sheet.
        if (!wall) continue;
        // A wall is as large as the screen: the one that comes down doesn't stay in memory.
        TextureCache::instance().removeTexture(wall->getTexture());
        wall->loadSpriteTexture(folder + to3Number(sheet) + ".png", false);
    }
}

bool RoomBgTextureManager::loadTexture() {
    std::string path;
    return RoomTextureHelper::getImageFilePath(getHouseIndex(), kSnapshot, path) && showFile(path);
}

void RoomBgTextureManager::discardSavedTexture() {
    KVUtils::deleteFile(RoomTextureHelper::getSavePath(getHouseIndex(), kSnapshot));
}

// The empty path from saveTexture() goes straight to the drawing. The two selectors enclose only
// the drawing, so neither runs when a file could be shown.
void RoomBgTextureManager::makeTexture(const std::string& path) {
    if (!path.empty() && showFile(path)) return;
    if (m_beforeMakeSelector) m_beforeMakeSelector();
    // Walls first, so that the props are painted over them.
    paint({doIns()->getBgLayer(), doIns()->getPropLayer()});
    if (m_afterMakeSelector) m_afterMakeSelector();
    RoomTextureHelper::saveImage(getHouseIndex(), kSnapshot, m_texture);
}

bool RoomBgTextureManager::showFile(const std::string& path) {
    const RefPtr<KVSprite> picture = makeRef<KVSprite>(path);
    if (!picture) return false;
    // The file changes with every visit, so the cache mustn't answer for it.
    TextureCache::instance().removeTexture(picture->getTexture());
    picture->setPosition(picture->getContentSize().center());
    paint({picture.get()});
    return true;
}

void RoomBgTextureManager::paint(std::initializer_list<Node*> nodes) {
    // Clearing to transparent keeps the previous picture from showing through.
    m_texture->beginWithClear({0, 0, 0, 0});
    for (Node* node : nodes) YVNode::visit_node(node, false);
    m_texture->end();
    // Carries out the drawing now: afterwards showFile() releases its sprite, and makeTexture()
    // saves the result.
    Renderer::instance().flush();
}

void RoomBgTextureManager::setTextureVisible(bool visible) {
    m_texture->setVisible(visible);
    // The snapshot covers the walls.
    if (KVLayer* walls = doIns()->getBgLayer()) walls->setVisible(!visible);
}

// Hiding the snapshot brings the walls back for the drawing. Each call needs its
// afterMakeHouseTexture() before the next one, or the remembered state would be the false set
// here.
void RoomBgTextureManager::beforeMakeHouseTexture() {
    m_savedVisible = m_texture->isVisible();
    setTextureVisible(false);
}

void RoomBgTextureManager::afterMakeHouseTexture() {
    setTextureVisible(m_savedVisible);
}

}  // namespace hollimo
