#pragma once
// Which cells next to its centre a turnstile's arms occupy.

#include <array>

namespace quendle {

struct TurnstileArms {
    std::array<int, 4> directions{};  // direction codes of the arms
    int count = 0;

    bool Has(int direction) const {
        for (int i = 0; i < count; ++i)
            if (directions[i] == direction) return true;
        return false;
    }
};

// The first arm points along the orientation, further arms follow
// counter-clockwise; type 2 has its second arm opposite the first. A type or
// orientation outside the valid range gives no arms at all (centre only).
TurnstileArms ArmsOf(int type, int orientation);

}  // namespace quendle
