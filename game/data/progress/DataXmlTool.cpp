/*
 * Passes the records' reads and writes to `GameUtil` and turns what a read finds into a value that
 * they can calculate with.
 */
#include "game/data/progress/DataXmlTool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/GameUtil.h"

namespace hollimo {

int DataXmlTool::readInt(const std::string& key) {
    int value = 0;
    GameUtil::getXmlInt(key, value);
    return value;
}

// A stored -5 reads as 0, and the upper bound of half the int range lets two counts be added
// without overflow.
int DataXmlTool::readCount(const std::string& key) {
    return std::clamp(readInt(key), 0, std::numeric_limits<int>::max() / 2);
}

float DataXmlTool::readFloat(const std::string& key) {
    float value = 0;
    GameUtil::getXmlFloat(key, value);
    // NaN or an infinity would spread through later calculations.
    return std::isfinite(value) ? value : 0;
}

bool DataXmlTool::readBool(const std::string& key) {
    return GameUtil::getXmlBool(key);
}

void DataXmlTool::writeInt(const std::string& key, int value, bool flush) {
    GameUtil::saveXmlInt(key, value, flush);
}

void DataXmlTool::writeFloat(const std::string& key, float value, bool flush) {
    GameUtil::saveXmlFloat(key, value, flush);
}

void DataXmlTool::writeBool(const std::string& key, bool value, bool flush) {
    GameUtil::saveXmlBool(key, value, flush);
}

}  // namespace hollimo
