#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// The pieces between the separators, empty ones included; none for an empty text.
/// It stands in for `std::views::split`, which clang 14 (our fuzzers and clang-tidy) can't compile.
template <class Char>
std::vector<std::basic_string_view<Char>> splitAt(std::basic_string_view<Char> text, Char separator) {
    std::vector<std::basic_string_view<Char>> pieces;
    for (size_t start = 0; !text.empty() && start <= text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

}  // namespace engine
