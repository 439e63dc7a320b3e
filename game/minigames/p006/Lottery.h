#pragma once

#include <vector>

#include "framework/platform/KVUtils.h"

namespace hollimo {

/// A hat of numbers to draw from.
class Lottery {
public:
    /// Holds the numbers of the closed range.
    Lottery(int first, int last) {
        for (int number = first; number <= last; ++number) add(number);
    }

    void add(int number) { m_numbers.push_back(number); }
    void remove(int number) { std::erase(m_numbers, number); }

    /// Takes one out at random. There must be one left.
    int draw() {
        const int number = m_numbers.at(KVUtils::randomInt(static_cast<int>(m_numbers.size())));
        remove(number);
        return number;
    }

private:
    std::vector<int> m_numbers;
};

}  // namespace hollimo
