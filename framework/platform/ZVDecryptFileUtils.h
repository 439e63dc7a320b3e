#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/io/Data.h"
#include "framework/Namespace.h"

namespace engine {
class FileUtils;
}

namespace hollimo {

/// The switch of the reader that unscrambles resources as they are read.
///
/// A scrambled file is its payload, each byte XORed with a pad that depends on its position, and then a trailer of
/// three bytes. Enable the reader before the first resource is read: after that, any thread may use it.
class ZVDecryptFileUtils {
public:
    virtual ~ZVDecryptFileUtils() = default;

    static ZVDecryptFileUtils* getInstance();

    /// Builds the table from the key and puts the reader in front of the engine's file utilities, or takes it away.
    void setDecryptEnabled(bool enabled, const char* key);

    /// Unscrambles in place and cuts the trailer off. Data without the trailer stay as they are.
    void decryptData(Data& data) const;
    /// Turns plain data into the form in which they are stored.
    void encryptData(Data& data) const;

    /// What is installed as the engine's delegate.
    virtual FileUtils* getFileUtilsInstance() = 0;

private:
    void buildTable(std::string_view key);
    void applyPad(Data& payload) const;

    std::array<std::uint8_t, 256> m_table{};
};

}  // namespace hollimo
