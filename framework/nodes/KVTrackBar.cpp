#include "framework/nodes/KVTrackBar.h"

#include "framework/nodes/KVSprite.h"

namespace hollimo {

bool KVTrackBar::init() {
    if (!KVLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorMiddle);
    return true;
}

void KVTrackBar::setSpriteFile(const std::string& stepFile, const std::string& markerFile, float scale, float space) {
    m_stepFile = stepFile;
    m_markerFile = markerFile;
    m_pictureScale = scale;
    m_space = space;
    rebuild();
}

void KVTrackBar::setCount(int count) {
    if (count <= 0) return;
    m_count = count;
    rebuild();
    setSelectIndex(1);
}

void KVTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= m_count) return;
    if (Node* previous = m_selectedIndex >= 0 ? getChildByTag(m_selectedIndex) : nullptr) previous->setVisible(true);
    m_selectedIndex = index;

    Node* step = getChildByTag(index);
    if (!step || !m_marker) return;
    m_marker->setPosition(step->getPosition());
    m_marker->setVisible(true);
    step->setVisible(false);
}

KVTrackBar* KVTrackBar::clone(bool /*copyBehaviour*/, bool /*clonePlainChildren*/) {
    auto* copy = create<KVTrackBar>();
    copyProperties(this, copy, true);
    copy->m_count = m_count;
    copy->setSpriteFile(m_stepFile, m_markerFile, m_pictureScale, m_space);
    copy->setSelectIndex(m_selectedIndex);
    return copy;
}

void KVTrackBar::rebuild() {
    removeAllChildren();
    m_marker = nullptr;
    if (m_count < 1 || m_stepFile.empty()) return;

    m_marker = addPicture(m_markerFile, 1, -1);
    if (!m_marker) return;
    m_marker->setVisible(false);

    const Size cell = m_marker->getBoundingBox().size;
    setContentSize({(m_count - 1) * m_space + m_count * cell.width, cell.height});
    for (int i = 0; i < m_count; ++i) {
        if (Node* step = addPicture(m_stepFile, 0, i)) step->setPosition({i * (cell.width + m_space), 0});
    }
}

Node* KVTrackBar::addPicture(const std::string& file, int z, int tag) {
    auto* picture = create<KVSprite>(file);
    if (!picture) return nullptr;
    picture->setScale(m_pictureScale);
    picture->setAnchorPoint({0, 0});
    addChild(picture, z, tag);
    return picture;
}

}  // namespace hollimo
