// Random draws that are the same on every machine for a given seed.
#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// A private stream, for looks and tools that must not disturb the game's own draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    /// From low up to but not including end; an empty range gives low.
    int HalfOpen(int low, int end) { return end > low ? Draw(low, std::int64_t{end} - low) : low; }
    /// From low to high, both included.
    int Closed(int low, int high) { return high > low ? Draw(low, std::int64_t{high} - low + 1) : low; }
    /// From low to high, both included.
    float Real(float low = 0, float high = 1);

private:
    std::uint32_t Next();
    int Draw(int low, std::int64_t count);

    std::uint64_t state;
};

/// The game's one random source.
namespace Random {

void Seed(std::uint64_t seed);
int HalfOpen(int low, int end);
int Closed(int low, int high);
float Real(float low = 0, float high = 1);

/// One element; an error if there is none.
template <class List>
decltype(auto) Pick(List&& list) {
    return list.at(HalfOpen(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Closed(0, i)]);
}

}  // namespace Random

/// The first of count weights whose running total reaches draw, so that a draw from 1 to their sum picks each in
/// proportion to its weight; -1 where the total falls short.
template <class WeightOf>
int WeightedIndex(int draw, int count, WeightOf weightOf) {
    for (int i = 0; i < count; ++i) {
        draw -= weightOf(i);
        if (draw <= 0) return i;
    }
    return -1;
}

}  // namespace engine
