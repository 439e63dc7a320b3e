#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace hollimo {

class KVLayerJson;
class P032;

/// What the managers of the houses page share: each is a hidden child of the page, and works on the page's layout.
class MainManager : public Node {
public:
    P032* doIns() const { return m_page; }

protected:
    /// False without a page, or for one without a layout.
    bool init(P032* page);
    KVLayerJson* getJson() const;

private:
    P032* m_page = nullptr;
};

}  // namespace hollimo
