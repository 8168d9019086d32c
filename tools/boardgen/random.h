#pragma once
// The generator's own random numbers: splitmix64, so that every run with the
// same seed draws the same numbers on every platform and library version.
#include <cstdint>

class TRandom {
 public:
  explicit TRandom(uint64_t seed) : State(seed) {}
  uint64_t Next() {
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Below(int n) { return int(Next() % uint64_t(n)); }

 private:
  uint64_t State;
};

// A value in [0, 1) fixed by position and seed alone, for per-pixel texture
// that does not depend on the order pixels are visited.
inline double HashUnit(uint64_t x, uint64_t y, uint64_t seed) {
  TRandom r(seed ^ (x * 0x632BE59BD9B4E019ull) ^ (y * 0x85157AF5ull << 1));
  r.Next();
  return r.Unit();
}
