#include "common/rng.h"

#include <chrono>
#include <random>

namespace {

// SplitMix64: spreads a seed over the whole state, so that close seeds
// (two presses a microsecond apart) start far apart.
std::uint64_t splitMix(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

Rng::Rng()
{
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t entropy = (std::uint64_t(device()) << 32) | device();
    const std::uint64_t more = (std::uint64_t(device()) << 32) | device();
    seed(entropy ^ now, more);
}

Rng::Rng(std::uint64_t seed)
{
    this->seed(seed, 0);
}

void Rng::seed(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t x = a;
    for (std::size_t i = 0; i < 4; ++i)
        s_[i] = splitMix(x) ^ (i % 2 == 1 ? b : 0);
    // The all-zero state would only ever give zeros.
    if (s_[0] == 0 && s_[1] == 0 && s_[2] == 0 && s_[3] == 0)
        s_[0] = 1;
}
