#pragma once

#include <vector>

#include "game/data/Chance.h"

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
    int draw() { return takeOne(m_numbers); }

private:
    std::vector<int> m_numbers;
};

}  // namespace hollimo
