#pragma once
// The turn of a turnstile whose arm the figure pushes: the decision, kept
// apart from the change of the board so the window can animate in between.

#include <optional>

#include "level/board.h"
#include "play/move_effects.h"

namespace quendle {

// The turn that the figure's move in `direction` would make, or nothing when
// the turn is refused. The cell in front of the figure must hold a turnstile
// and be passable terrain (the caller has checked both).
std::optional<TurnstileTurnEvent> PlanTurnstileTurn(const Board& board, int figure, Direction direction);

// Carries out a turn found by PlanTurnstileTurn on the same board.
void ApplyTurnstileTurn(Board& board, const TurnstileTurnEvent& turn);

}  // namespace quendle
