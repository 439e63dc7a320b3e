#pragma once

#include "framework/Namespace.h"
#include "game/data/GameNumber.h"

namespace engine {
class Node;
}

namespace hollimo {

/// A page's entry in the registry through which the loading scene finds it. Each page defines one in its source:
///
///     const PLoader kLoader = PLoader::of<P001>(GameNumber::HairSalon);
class PLoader {
public:
    /// Builds the page; null when it can't be built.
    using CreateSceneSelector = Node* (*)(void* data);
    /// Queues the page's layouts with `KVLayerJsonPreload`.
    using AsyncLoadSceneSelector = void (*)();

    /// Registers itself, unless the number is taken. `asyncLoad` may be null.
    PLoader(GameNumber number, CreateSceneSelector createScene, AsyncLoadSceneSelector asyncLoad);
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;

    template <class Page>
    static PLoader of(GameNumber number) {
        return {number, [](void* data) -> Node* { return Page::createSceneNode(data); }, Page::asyncLoadSceneResource};
    }

    /// Null for a number without a page.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return m_number; }
    CreateSceneSelector getCreateSceneSelector() const { return m_createScene; }
    AsyncLoadSceneSelector getAsyncLoadSceneSelector() const { return m_asyncLoad; }

private:
    GameNumber m_number;
    CreateSceneSelector m_createScene;
    AsyncLoadSceneSelector m_asyncLoad;
};

}  // namespace hollimo
