#include "common/rng.h"

#include <chrono>

Rng::Rng()
{
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seq{
        device(), device(), device(), device(), static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    engine_.seed(seq);
}

Rng::Rng(std::uint64_t seed) : engine_(seed) {}

std::uint32_t Rng::below(std::uint32_t n)
{
    std::uniform_int_distribution<std::uint32_t> dist(0, n - 1);
    return dist(engine_);
}

double Rng::unit()
{
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(engine_);
}
