/*
 * Maps a turnstile type and orientation to the direction codes its arms take.
 */
#include "level/turnstile_arms.h"

namespace quendle {

TurnstileArms ArmsOf(int type, int orientation) {
    TurnstileArms arms;
    // This test comes before the range check, so any orientation, even out of range, gives four
    // arms.
    if (type == 4) {  // four arms: orientation does not matter
        arms.directions = {0, 1, 2, 3};
        arms.count = 4;
        return arms;
    }
    if (type < 0 || type > 4 || orientation < 0 || orientation > 3) return arms;
    const int o = orientation;
    switch (type) {
    case 0: arms.directions = {o}; arms.count = 1; break;
    case 1: arms.directions = {o, (o + 1) % 4}; arms.count = 2; break;
    // Orientations 0 and 2 both give arms {0, 2}; 1 and 3 give {1, 3}.
    case 2: arms.directions = {o % 2, o % 2 + 2}; arms.count = 2; break;
    case 3: arms.directions = {o, (o + 1) % 4, (o + 2) % 4}; arms.count = 3; break;
    default: break;
    }
    return arms;
}

}  // namespace quendle
