#pragma once

#include <string>
#include <vector>

namespace hollimo {

/// Digits and texts.
class YVUtil {
public:
    YVUtil() = delete;

    /// As a width: as many digits as the number has.
    static constexpr int kAnyWidth = -1;

    static int fabs_int(int n) { return n < 0 ? -n : n; }
    static int fabs_int_reference(int& n) { return n = fabs_int(n); }
    /// The number of digits; 0 has none.
    static int bit_int(int n);
    /// The digits behind a decimal point: -45 gives -0.45.
    static float to_float(int n);
    /// The lowest digits, without sign, as they stand or reversed; n itself unless that leaves some out.
    static int cut_int(int n, int count, bool asPlaced);
    /// Padded with zeros to the width, or cut to its lowest digits.
    static std::string to_string(int n, int width = kAnyWidth);
    /// Appends the pieces between colons, empty ones too.
    static void decompositionString(std::vector<std::string>& out, const std::string& text);
};

}  // namespace hollimo
