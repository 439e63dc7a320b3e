/*
 * Sets up the scooter race's page by preloading its two layouts and building the single race
 * layer, which is handed the page itself.
 */
#include "game/minigames/p002/P002.h"

#include "framework/layout/KVLayerJsonPreload.h"
#include "game/minigames/p002/P002Race.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P002>(GameNumber::ScooterRace);

}  // namespace

void P002::asyncLoadSceneResource() {
    KVLayerJsonPreload::getInstance()->asyncPreload(kRaceLayout);
    KVLayerJsonPreload::getInstance()->asyncPreload(kAvoidLayout);
}

bool P002::init() {
    P002Race* race = PBase::init() ? create<P002Race>(this) : nullptr;
    addChild(race);
    return race != nullptr;
}

void P002::changePgByAd(KVLayer* bar) const {
    if (!bar) return;
    const KVLayer* buttons = getTopButtonLayer();
    // Counting from the saved height keeps repeated calls from adding up: buttons lowered by 50
    // put a bar saved at 100 at 50 each time.
    bar->setPositionY(bar->getSavedPosition().y + buttons->getPositionY() - buttons->getSavedPosition().y);
}

}  // namespace hollimo
