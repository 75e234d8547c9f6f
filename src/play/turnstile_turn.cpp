#include "play/turnstile_turn.h"

#include "play/board_edit.h"

namespace quendle {
namespace {

bool IsHorizontal(int direction) { return direction % 2 == 0; }

// The direction from `from` to its orthogonal neighbour `to`, or -1.
int DirectionBetween(Cell from, Cell to) {
    for (int d = 0; d < 4; ++d)
        if (Neighbour(from, d) == to) return d;
    return -1;
}

int OrientationAfter(const TurnstileRecord& t, int direction, int turn) {
    switch (t.Type) {
    case 2: return IsHorizontal(direction) ? 0 : 1;  // a straight pair lies along the move
    case 4: return t.Orientation;                    // four arms look the same every way
    default: return Turned(t.Orientation, turn);
    }
}

}  // namespace

std::optional<TurnstileTurnEvent> PlanTurnstileTurn(const Board& board, int figure, Direction direction) {
    const Cell p{board.Cursors[figure].Row, board.Cursors[figure].Col};
    const Cell p1 = Neighbour(p, direction);
    const Cell p2 = Neighbour(p, direction, 2);
    const int n = ObjectAt(board, p1) - kTurnstileBase;
    if (n < 1 || n > kMaxTurnstiles) return std::nullopt;
    const TurnstileRecord& t = board.Turnstiles[n];
    const Cell centre{t.Row, t.Col};

    // The centre and an arm pointing along the move offer nothing to push against.
    if (IsHorizontal(direction) ? p1.row == centre.row : p1.col == centre.col) return std::nullopt;
    const int near = DirectionBetween(centre, p1);
    const TurnstileArms arms = ArmsOf(t.Type, t.Orientation);
    if (near < 0 || !arms.Has(near)) return std::nullopt;

    TurnstileTurnEvent turn;
    turn.turnstile = n;
    turn.centre = centre;
    turn.type = t.Type;
    turn.orientationBefore = t.Orientation;
    turn.turn = direction == Turned(near, 1) ? 1 : -1;  // the quarter turn that takes the pushed arm to the move
    turn.riding = arms.Has(Turned(direction, 2));
    turn.armsBefore = arms;
    turn.orientationAfter = OrientationAfter(t, direction, turn.turn);
    turn.armsAfter = ArmsOf(t.Type, turn.orientationAfter);

    const int own = kTurnstileBase + n;
    for (int i = 0; i < arms.count; ++i) {
        const int arm = arms.directions[i];
        const int landing = Turned(arm, turn.turn);
        const Cell corner = Neighbour(Neighbour(centre, arm), landing);
        turn.sweptCorners[static_cast<std::size_t>(turn.sweptCount++)] = corner;
        // The arm behind the figure sweeps the figure's own cell; every other
        // corner and every landing place the turnstile does not hold yet must
        // be part of the level and free of pyramids and objects.
        if (corner != p && !IsFreeForPiece(board, corner)) return std::nullopt;
        const Cell rest = Neighbour(centre, landing);
        if (ObjectAt(board, rest) != own && !IsFreeForPiece(board, rest)) return std::nullopt;
    }
    // Riding ends on the pushed arm's swept corner, which is checked above; a
    // figure never stands on water.
    if (turn.riding && TerrainAt(board, p2) == kWater) return std::nullopt;

    turn.figure = {figure, p, turn.riding ? p2 : p1, direction};
    return turn;
}

void ApplyTurnstileTurn(Board& board, const TurnstileTurnEvent& turn) {
    const int own = kTurnstileBase + turn.turnstile;
    TurnstileRecord& t = board.Turnstiles[turn.turnstile];
    t.Orientation = turn.orientationAfter;
    for (int i = 0; i < turn.armsBefore.count; ++i) {
        const int arm = turn.armsBefore.directions[i];
        if (!turn.armsAfter.Has(arm)) ClearObject(board, Neighbour(turn.centre, arm), own);
    }
    for (int i = 0; i < turn.armsAfter.count; ++i) PutObject(board, Neighbour(turn.centre, turn.armsAfter.directions[i]), own);

    const FigureStep& step = turn.figure;
    const int figureCode = kCursorBase + step.figure;
    ClearObject(board, step.from, figureCode);
    PutObject(board, step.to, figureCode);
    board.Cursors[step.figure].Row = step.to.row;
    board.Cursors[step.figure].Col = step.to.col;
}

}  // namespace quendle
