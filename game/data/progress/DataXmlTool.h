#pragma once

#include <string>

namespace hollimo {

/// The records' access to the store. A key that is absent, or whose value makes no sense, reads as 0 or false.
class DataXmlTool {
public:
    static int readInt(const std::string& key);
    /// A number that is never negative and has room to grow.
    static int readCount(const std::string& key);
    /// Always finite.
    static float readFloat(const std::string& key);
    static bool readBool(const std::string& key);

    static void writeInt(const std::string& key, int value, bool flush);
    static void writeFloat(const std::string& key, float value, bool flush);
    static void writeBool(const std::string& key, bool value, bool flush);
};

}  // namespace hollimo
