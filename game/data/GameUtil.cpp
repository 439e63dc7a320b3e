/*
 * Keeps the current performer and the last mini-game in one shared object, and wraps the key-value
 * store for the rest of the game. The state lives in memory only, as nothing here writes it to the
 * store. The typed readers share `readStored`, and the writers leave it to the caller whether to
 * flush. The name maps are built on first use and stay constant afterwards.
 */
#include "game/data/GameUtil.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/DebugSwitches.h"

namespace hollimo {
namespace {

KeyValueStore& store() {
    return KeyValueStore::instance();
}

/// Reads a key only when it is there with the type asked for.
template <class T>
bool readStored(const std::string& key, T& out) {
    // T follows from the type of `out`, so each reader looks for its own type. The pointer is
    // tested and not the value, so a stored 0 or empty string still counts as found.
    const T* value = store().find<T>(key);
    if (value) out = *value;
    return value != nullptr;
}

}  // namespace

GameUtil* GameUtil::getInstance() {
    static GameUtil util;
    return &util;
}

int GameUtil::getGamePersonTag() const {
    if (DEBUG_APP) logDebug("GameUtil::getGamePersonTag : %d", m_personTag);
    return m_personTag;
}

void GameUtil::setGamePersonTag(int performer) {
    // A performer of 0 becomes 1 and one of 9 becomes 5. The value 0 is therefore set only by
    // `gameUnFinishClearLastAllIndex`.
    m_personTag = std::clamp(performer, kHouseMin, kHouseMax);
    if (DEBUG_APP) logDebug("GameUtil::setGamePersonTag : %d", m_personTag);
}

// Leaves the interstitial count alone, so the count carries on across deliveries.
void GameUtil::gameUnFinishClearLastAllIndex() {
    if (DEBUG_APP) logDebug("GameUtil::gameUnFinishClearLastAllIndex, %d", m_lastGameIndex);
    m_lastGameIndex = 0;
    m_personTag = 0;
}

// With `flush` false the value is only set in the store, which lets a caller make several writes
// and flush once with the last.
void GameUtil::saveXmlInt(const std::string& key, int value, bool flush) {
    store().setInt(key, value);
    if (flush) store().flush();
}

void GameUtil::saveXmlFloat(const std::string& key, float value, bool flush) {
    store().setFloat(key, value);
    if (flush) store().flush();
}

void GameUtil::saveXmlString(const std::string& key, const std::string& value, bool flush) {
    store().setString(key, value);
    if (flush) store().flush();
}

void GameUtil::saveXmlBool(const std::string& key, bool value, bool flush) {
    store().setBool(key, value);
    if (flush) store().flush();
}

bool GameUtil::getXmlInt(const std::string& key, int& out) {
    return readStored(key, out);
}

bool GameUtil::getXmlFloat(const std::string& key, float& out) {
    return readStored(key, out);
}

bool GameUtil::getXmlString(const std::string& key, std::string& out) {
    return readStored(key, out);
}

bool GameUtil::getXmlBool(const std::string& key) {
    return store().getBool(key);
}

const std::map<int, std::string>& GameUtil::getPersonNameMap() {
    static const std::map<int, std::string> kNames = {
        {1, "Bella"}, {2, "Judy"}, {3, "Barbara"}, {4, "Matt"}, {5, "Jack"},
    };
    return kNames;
}

const std::map<GameNumber, std::string>& GameUtil::getGameNameMap() {
    static const std::map<GameNumber, std::string> kNames = {
        {GameNumber::HairSalon, "P001_makeup"}, {GameNumber::ScooterRace, "P002_scooter"},
        {GameNumber::PhotoShow, "P003_photo"},  {GameNumber::PosterStudio, "P004_poster"},
        {GameNumber::MagicShow, "P005_movie"},  {GameNumber::MatchThree, "P006_match"},
    };
    return kNames;
}

std::string GameUtil::getGameName(GameNumber game) {
    const auto found = getGameNameMap().find(game);
    // The empty string matters to `Umeng`, which takes it as the sign to send no event.
    return found == getGameNameMap().end() ? std::string() : found->second;
}

}  // namespace hollimo
