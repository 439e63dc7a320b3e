/*
 * Scrambles and unscrambles data by XOR with a pad made from a key table and each byte's position,
 * and switches the engine's reading delegate. setDecryptEnabled builds the table that encryptData
 * and decryptData share, so both must run with the same key for one to undo the other.
 */
#include "framework/platform/ZVDecryptFileUtils.h"

#include <algorithm>

#include "BuildSettings.h"
#include "framework/platform/ZVDecryptFileUtilsImpl.h"

namespace hollimo {
namespace {

using namespace settings;

constexpr std::array<std::uint8_t, 3> kTrailer = {0xAF, 'Z', 'V'};

static_assert(std::string_view(kScrambleKey).size() == 32, "HOLLIMO_SCRAMBLE_KEY must have 32 characters");
// Leaves room for the running sum in buildTable: 256 signed bytes move it by at most 32768, far
// from the limits of 32 bits.
static_assert(kScrambleSeed > 0 && kScrambleSeed < 1 << 30, "HOLLIMO_SCRAMBLE_SEED must be small and positive");
static_assert(kScrambleTableModulus > 0 && kScrambleTableModulus < 256,
              "HOLLIMO_SCRAMBLE_TABLE_MODULUS must be from 1 to 255");
static_assert(kScramblePadModulus > 0 && kScramblePadModulus < 256,
              "HOLLIMO_SCRAMBLE_PAD_MODULUS must be from 1 to 255");
// applyPad divides by at least the offset and at most modulus - 1 + offset, so its index stays
// between 0 and 255, inside the table.
static_assert(kScrambleIndexModulus > 0 && kScrambleIndexOffset > 0 &&
                  kScrambleIndexModulus - 1 + kScrambleIndexOffset <= 256,
              "HOLLIMO_SCRAMBLE_INDEX_MODULUS and _INDEX_OFFSET must be positive, and at most 257 together");

}  // namespace

ZVDecryptFileUtils* ZVDecryptFileUtils::getInstance() {
    static auto* const s_instance = new ZVDecryptFileUtilsImpl;
    return s_instance;
}

void ZVDecryptFileUtils::setDecryptEnabled(bool enabled, const char* key) {
    // The table is ready before the delegate is installed, so the first read already finds it.
    // Switching off leaves the table as it was.
    if (enabled) buildTable(key ? key : "");
    FileUtils::setDelegate(enabled ? getFileUtilsInstance() : nullptr);
}

void ZVDecryptFileUtils::decryptData(Data& data) const {
    if (data.size() < kTrailer.size() || !std::ranges::equal(Bytes(data).last(kTrailer.size()), kTrailer)) return;
    data.resize(data.size() - kTrailer.size());
    applyPad(data);
}

void ZVDecryptFileUtils::encryptData(Data& data) const {
    // The pad goes on before the trailer is added, so the trailer stays readable for the test in
    // decryptData.
    applyPad(data);
    data.insert(data.end(), kTrailer.begin(), kTrailer.end());
}

void ZVDecryptFileUtils::buildTable(std::string_view key) {
    m_table.fill(0);
    // An empty key leaves the table at zero; going on would take a remainder by zero.
    if (key.empty()) return;

    std::int32_t sum = kScrambleSeed;
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        // Key bytes count as signed, so 0xFF lowers the sum by 1.
        sum += static_cast<std::int8_t>(key[i % key.size()]);
        m_table[i] = static_cast<std::uint8_t>(sum % kScrambleTableModulus);
    }
}

// XOR undoes itself and the pad does not depend on the payload's values, so the same pass
// scrambles and unscrambles.
void ZVDecryptFileUtils::applyPad(Data& payload) const {
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // With a modulus of 5 and an offset of 3, position 7 gives 7 % (2 + 3) = 2.
        const std::size_t index = i % (i % kScrambleIndexModulus + kScrambleIndexOffset);
        payload[i] ^= static_cast<std::uint8_t>((i + m_table[index]) % kScramblePadModulus);
    }
}

}  // namespace hollimo
