/*
 * Ties a manager to its page and refuses one that has no layout.
 */
#include "game/home/page/MainManager.h"

#include "game/home/page/P032.h"

namespace hollimo {

bool MainManager::init(P032* page) {
    m_page = page;
    return page && page->getLayout();
}

KVLayerJson* MainManager::getJson() const {
    return m_page->getLayout();
}

}  // namespace hollimo
