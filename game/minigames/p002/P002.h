#pragma once

#include "game/shell/pages/PBase.h"

namespace hollimo {

/// The scooter race's page. All play lives in one child layer, `P002Race`.
class P002 : public PBase {
public:
    static constexpr const char* kRaceLayout = "game/json/P002_scooter01.json";
    static constexpr const char* kAvoidLayout = "game/json/P002_scooter02.json";

    static P002* createSceneNode(void* data) { return createPage<P002>(data); }
    static void asyncLoadSceneResource();

    bool init();
    GameNumber getGameNumber() const override { return GameNumber::ScooterRace; }

    /// Lets a bar give way to the banner as far as the top buttons do.
    void changePgByAd(KVLayer* bar) const;
};

}  // namespace hollimo
