#include "game/shell/pages/PLoader.h"

#include <map>

namespace hollimo {
namespace {

/// Made by the first registration, since the pages register in no particular order before the program starts.
std::map<GameNumber, const PLoader*>& getLoaderMap() {
    static std::map<GameNumber, const PLoader*> s_loaderMap;
    return s_loaderMap;
}

}  // namespace

PLoader::PLoader(GameNumber number, CreateSceneSelector createScene, AsyncLoadSceneSelector asyncLoad)
    : m_number(number), m_createScene(createScene), m_asyncLoad(asyncLoad) {
    getLoaderMap().emplace(number, this);
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto found = getLoaderMap().find(number);
    return found == getLoaderMap().end() ? nullptr : found->second;
}

}  // namespace hollimo
