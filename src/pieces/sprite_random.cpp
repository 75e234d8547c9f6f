/*
 * Creates the shared generator on its first call, seeded once from the steady clock.
 */
#include "pieces/sprite_random.h"

#include <chrono>

namespace quendle {

SpriteRandom& SharedSpriteRandom() {
    static EngineSpriteRandom random(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace quendle
