#pragma once

#include "random_source.h"

#include <random>

// The program's source of chance, reseeded from the clock at every shuffle of the stock.
class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource();
    int Below(int n) override;
    void Reseed() override;

private:
    std::mt19937 engine_;
};
