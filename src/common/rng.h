#pragma once
// The random source of every generation, dans pick and random code.
//
// Each press must give a fresh pick even when two presses fall within the
// same second, so a new generator is seeded for every use from a
// high-resolution clock mixed with the system's entropy source. Indexes are
// drawn exactly uniformly (rejection, no modulo bias).
//
// The generator is xoshiro256** (Blackman and Vigna): statistically sound
// for picking bets and several times cheaper a number than a Mersenne
// twister, which matters when one press draws 150,000 bets.
#include <array>
#include <cstdint>

class Rng {
public:
    // Fresh, unpredictable seed.
    Rng();
    // Fixed seed, for reproducible tests and benchmarks.
    explicit Rng(std::uint64_t seed);

    // Uniform in [0, n); n must be at least 1.
    std::uint32_t below(std::uint32_t n)
    {
        // Lemire's multiply-and-shift, with the rare biased low products
        // rejected.
        std::uint64_t product = (next() >> 32) * n;
        auto low = static_cast<std::uint32_t>(product);
        if (low < n) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
            while (low < threshold) {
                product = (next() >> 32) * n;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    void seed(std::uint64_t a, std::uint64_t b);

    std::array<std::uint64_t, 4> s_{};
};
