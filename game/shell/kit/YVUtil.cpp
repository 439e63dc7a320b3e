/*
 * Works on decimal digits, with bit_int's count as the base for scaling and cutting.
 */
#include "game/shell/kit/YVUtil.h"

#include <algorithm>
#include <cmath>

#include "game/data/Common.h"

namespace hollimo {

int YVUtil::bit_int(int n) {
    int digits = 0;
    for (; n != 0; n /= 10) ++digits;
    return digits;
}

float YVUtil::to_float(int n) {
    return static_cast<float>(n / std::pow(10, bit_int(n)));
}

int YVUtil::cut_int(int n, int count, bool asPlaced) {
    if (count < 1 || count >= bit_int(n)) return n;
    // For 12345 and a count of 3 this is "345", or 543 once reversed. Leading zeros vanish in
    // stoi.
    std::string digits = to_string(n, count);
    if (!asPlaced) std::reverse(digits.begin(), digits.end());
    return std::stoi(digits);
}

std::string YVUtil::to_string(int n, int width) {
    if (width < 0) return std::to_string(n);
    // Zeros go in front before the cut, so 7 at width 3 becomes "0007", then "007".
    const std::string padded = std::string(width, '0') + std::to_string(std::llabs(n));
    return padded.substr(padded.size() - width);
}

void YVUtil::decompositionString(std::vector<std::string>& out, const std::string& text) {
    Common::sound.split(text, ':', out);
}

}  // namespace hollimo
