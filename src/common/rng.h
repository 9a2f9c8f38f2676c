#pragma once
// The random source of every generation, dans pick and random code.
//
// Each press must give a fresh pick even when two presses fall within the
// same second, so a new generator is seeded for every use from a
// high-resolution clock mixed with the system's entropy source. Indexes are
// drawn exactly uniformly (rejection, no modulo bias).
#include <cstdint>
#include <random>

class Rng {
public:
    // Fresh, unpredictable seed.
    Rng();
    // Fixed seed, for reproducible tests and benchmarks.
    explicit Rng(std::uint64_t seed);

    // Uniform in [0, n); n must be at least 1.
    std::uint32_t below(std::uint32_t n);
    // Uniform in [0, 1).
    double unit();

private:
    std::mt19937_64 engine_;
};
