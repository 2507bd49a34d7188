#pragma once

// The game's one source of chance. The program seeds it from the clock; tests give a fixed
// sequence so that every dealt round can be replayed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer in 0..n-1, for n >= 1.
    virtual int Below(int n) = 0;
    // Called at every shuffle of the stock: the program reseeds from the clock, tests may ignore
    // it.
    virtual void Reseed() = 0;
};
