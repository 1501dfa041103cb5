/*
 * Turns one 64-bit state into draws; the Random functions share a single stream, so each draw
 * shifts those after it.
 */
#include "engine/core/random.h"

#include "engine/core/service.h"

namespace engine {

// SplitMix64: one word of state, and neighbouring seeds give unrelated streams.
std::uint32_t RandomStream::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int RandomStream::Draw(int low, std::int64_t count) {
    // Scales 32 random bits to 0 up to count - 1: with a count of 6, 0x80000000 gives 3. The
    // product fits 64 bits even for a count of 2^32.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(count) >> 32));
}

float RandomStream::Real(float low, float high) {
    constexpr float kLargest24Bit = (1 << 24) - 1;
    // Keeps 24 bits, which a float holds exactly; dividing by the largest lets high be reached.
    return low + (high - low) * (static_cast<float>(Next() >> 8) / kLargest24Bit);
}

void Random::Seed(std::uint64_t seed) {
    Service<RandomStream>() = RandomStream(seed);
}

int Random::HalfOpen(int low, int end) {
    return Service<RandomStream>().HalfOpen(low, end);
}

int Random::Closed(int low, int high) {
    return Service<RandomStream>().Closed(low, high);
}

float Random::Real(float low, float high) {
    return Service<RandomStream>().Real(low, high);
}

}  // namespace engine
