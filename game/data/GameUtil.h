#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "framework/Namespace.h"
#include "game/data/GameNumber.h"

namespace engine {
class RenderTexture;
}

namespace hollimo {

/// What the whole game agrees on: the ranges of its numbers, who is playing what, and a few shared values and files.
class GameUtil {
public:
    static constexpr int kGameCount = 6;
    /// Performer n lives in house n.
    static constexpr int kHouseMin = 1;
    static constexpr int kHouseMax = 5;
    /// The scores that count, in stars.
    static constexpr int kLevelUpMin = 1;
    static constexpr int kLevelUpMax = 3;

    /// A held dress-up item grows, and takes this long to return when it is let go.
    static constexpr float kTouchedScale = 1.05F;
    static constexpr float kReturnDuration = 0.2F;
    /// A pressed button or item shrinks.
    static constexpr float kPressedScale = 0.9F;
    static constexpr float kPressDuration = 0.1F;

    static constexpr const char* kArrowPicture = "game/common/arrow.png";
    static constexpr Vec2 kArrowAnchor{0, 0.5F};
    static constexpr const char* kFingerSkeleton = "game/skeleton/common/finger";

    static GameUtil* getInstance();

    static constexpr bool isUsefulGameNumber(int game) { return game >= 1 && game <= kGameCount; }
    static constexpr bool isUsefulHouseNumber(int house) { return house >= kHouseMin && house <= kHouseMax; }
    static constexpr bool isUsefulLevelUpNumber(int stars) { return stars >= kLevelUpMin && stars <= kLevelUpMax; }
    /// The number itself when it is in range, else 1.
    static constexpr int getUsefulGameNumber(int game) { return isUsefulGameNumber(game) ? game : 1; }
    static constexpr int getUsefulHouseNumber(int house) { return isUsefulHouseNumber(house) ? house : 1; }

    /// The current performer: the one whose house was opened last; 0 once the gift car has delivered.
    int getGamePersonTag() const;
    /// Clamps to the range of the houses.
    void setGamePersonTag(int performer);
    /// The mini-game last started from a house; 0 for none.
    int getLastGameIndex() const { return m_lastGameIndex; }
    void setLastGameIndex(int game) { m_lastGameIndex = game; }
    /// Forgets the last game and the current performer, so that a gift isn't delivered twice.
    void gameUnFinishClearLastAllIndex();
    /// The games entered since the last interstitial on returning to the houses.
    int getInterstitialGameCount() const { return m_interstitialGameCount; }
    void setInterstitialGameCount(int count) { m_interstitialGameCount = count; }

    static void saveXmlInt(const std::string& key, int value, bool flush);
    static void saveXmlFloat(const std::string& key, float value, bool flush);
    static void saveXmlString(const std::string& key, const std::string& value, bool flush);
    static void saveXmlBool(const std::string& key, bool value, bool flush);
    /// False, with `out` untouched, when the store has no such key.
    static bool getXmlInt(const std::string& key, int& out);
    static bool getXmlFloat(const std::string& key, float& out);
    static bool getXmlString(const std::string& key, std::string& out);
    /// The stored flag; false when absent.
    static bool getXmlBool(const std::string& key);

    /// The names under which performers and mini-games appear in analytics.
    static const std::map<int, std::string>& getPersonNameMap();
    static const std::map<GameNumber, std::string>& getGameNameMap();
    /// Empty for a page that is no mini-game.
    static std::string getGameName(GameNumber game);

    /// Draws what is pending and saves the texture's picture below the writable folder; nothing without a texture.
    static void saveRenderTexture(const std::string& folder, const std::string& file, RenderTexture* texture);
    /// The child's poster, which the loading scene shows.
    static void saveLoadingAds(RenderTexture* texture);
    static std::string getLoadingAdsFile();
    static bool loadingAdsExist();

private:
    int m_personTag = kHouseMin;
    int m_lastGameIndex = 0;
    int m_interstitialGameCount = 0;
};

}  // namespace hollimo
