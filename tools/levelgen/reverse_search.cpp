/*
 * Searches backwards from the solved level for starting positions that lie many pushes away. A
 * node is a compact key: sorted box cells, block cells with a sunk flag, turnstile orientations,
 * and each figure's smallest reachable cell. BoardOf rebuilds a board from a key. Run seeds depth
 * 0 with the solved arrangements and expands them layer by layer. Expand builds predecessors by
 * pulling a box or block, raising a sunk block or turning a turnstile back. It keeps one only if
 * the forward move rules lead from it back to the node. SolutionFrom replays the stored steps
 * forwards.
 */
#include "reverse_search.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "level/level_random.h"
#include "level/turnstile_arms.h"
#include "play/level_completion.h"
#include "play/move_effects.h"
#include "play/move_letters.h"
#include "play/move_rules.h"

namespace quendle::levelgen {
namespace {

// Cells are numbered row * kCols + col; RowOf, ColOf and CellOf convert between the two forms.
constexpr int kCells = kRows * kCols;

int RowOf(int cell) {
    return cell / kCols;
}
int ColOf(int cell) {
    return cell % kCols;
}
int CellOf(int row, int col) {
    return row * kCols + col;
}

// Writes the low byte first; BoardOf's u16 reads the two bytes back in the same order.
void PutU16(PositionKey& key, int value) {
    key += static_cast<char>(value & 0xff);
    key += static_cast<char>(value >> 8);
}

// The orientations a turnstile may have had before a quarter turn; a turn
// leaves a straight one at 0 or 1 and a four-armed one unchanged.
std::vector<int> EarlierOrientations(int type, int orientation) {
    // Undoes a quarter turn either way, so orientation 0 of type 1 may have been 1 or 3. Type 2
    // may have been 0 or 1 whatever it is now, and any other type only what it is.
    switch (type) {
        case 0:
        case 1:
        case 3:
            return {(orientation + 1) % 4, (orientation + 3) % 4};
        case 2:
            return {0, 1};
        default:
            return {orientation};
    }
}

bool InsideBoard(int row, int col) {
    return Board::InGrid(row, col);
}

// Takes the turnstile's arms off the object grid (the centre stays).
void LiftArms(Board& board, int n) {
    const TurnstileRecord& t = board.Turnstiles[n];
    const TurnstileArms arms = ArmsOf(t.Type, t.Orientation);
    for (int a = 0; a < arms.count; ++a)
        board.ObjectGrid[t.Row + kDirRow[arms.directions[a]]][t.Col + kDirCol[arms.directions[a]]] = kEmpty;
}

// Lays the arms down again; false when a cell is taken or no arm can lie there.
bool LayArms(Board& board, int n) {
    // Arms laid before a failing one stay on the grid.
    const TurnstileRecord& t = board.Turnstiles[n];
    const TurnstileArms arms = ArmsOf(t.Type, t.Orientation);
    for (int a = 0; a < arms.count; ++a) {
        const int r = t.Row + kDirRow[arms.directions[a]], c = t.Col + kDirCol[arms.directions[a]];
        if (!InsideBoard(r, c) || board.TerrainGrid[r][c] < 0 || board.TerrainGrid[r][c] >= kPyramidFirst ||
            board.ObjectGrid[r][c] != kEmpty)
            return false;
        board.ObjectGrid[r][c] = kTurnstileBase + n;
    }
    return true;
}

// A sunk block has width 0 and writes nothing.
void SetBlockCells(Board& board, int n, int code) {
    const BlockRecord& b = board.Blocks[n];
    for (int j = 0; j < b.Height; ++j)
        for (int i = 0; i < b.Width; ++i) board.ObjectGrid[b.Row + j][b.Col + i] = code;
}

// Every cell must be on the grid, free, and have terrain from 0 up to below the pyramids, so a
// block may stand on water.
bool BlockFits(const Board& board, int n) {
    const BlockRecord& b = board.Blocks[n];
    for (int j = 0; j < b.Height; ++j)
        for (int i = 0; i < b.Width; ++i) {
            const int r = b.Row + j, c = b.Col + i;
            if (!InsideBoard(r, c) || board.TerrainGrid[r][c] < 0 || board.TerrainGrid[r][c] >= kPyramidFirst ||
                board.ObjectGrid[r][c] != kEmpty)
                return false;
        }
    return true;
}

// Puts figure f on a cell it may stand on; false when it may not.
bool PlaceFigure(Board& board, int f, int cell) {
    const int r = RowOf(cell), c = ColOf(cell);
    // Walkable rules out water and any occupied cell.
    if (!Walkable(board, r, c)) return false;
    board.Cursors[f].Col = c;
    board.Cursors[f].Row = r;
    board.ObjectGrid[r][c] = kCursorBase + f;
    return true;
}

void LiftFigure(Board& board, int f) {
    board.ObjectGrid[board.Cursors[f].Row][board.Cursors[f].Col] = kEmpty;
}

}  // namespace

// Terrain from 0 up to below water with no object on it; off-grid cells never qualify.
bool Walkable(const Board& board, int row, int col) {
    if (!InsideBoard(row, col)) return false;
    const int t = board.TerrainGrid[row][col];
    return t >= 0 && t < kWater && board.ObjectGrid[row][col] == kEmpty;
}

// Breadth-first from the figure's own cell, which is seeded even though the figure occupies it.
// order lists reachable cells nearest first. previous maps each cell to the cell it was reached
// from, with -1 for the start and for unreached cells.
std::vector<int> Reach(const Board& board, int figure, std::vector<int>* previous) {
    const int start = CellOf(board.Cursors[figure].Row, board.Cursors[figure].Col);
    std::vector<int> order{start};
    std::vector<char> seen(kCells);
    seen[start] = 1;
    if (previous) previous->assign(kCells, -1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int cell = order[i];
        for (int d = 0; d < 4; ++d) {
            const int r = RowOf(cell) + kDirRow[d], c = ColOf(cell) + kDirCol[d];
            if (!Walkable(board, r, c) || seen[CellOf(r, c)]) continue;
            seen[CellOf(r, c)] = 1;
            if (previous) (*previous)[CellOf(r, c)] = cell;
            order.push_back(CellOf(r, c));
        }
    }
    return order;
}

// Keeps the original terrain and block widths so the search can raise sunk blocks again. Each
// listed sunk block's water becomes floor and its width becomes 0. Throws on a bad block number, a
// sunk block off water, or an unsolved position.
SolvedLevel MakeSolvedLevel(const Board& board, const std::vector<int>& sunk) {
    SolvedLevel level;
    level.board = board;
    level.terrain = board.TerrainGrid;
    for (int n = 1; n <= board.BlockCount; ++n) level.blockWidth[n] = board.Blocks[n].Width;
    for (const int n : sunk) {
        if (n < 1 || n > board.BlockCount) throw std::invalid_argument("no such block to sink");
        BlockRecord& b = level.board.Blocks[n];
        for (int j = 0; j < b.Height; ++j)
            for (int i = 0; i < b.Width; ++i) {
                if (board.TerrainGrid[b.Row + j][b.Col + i] != kWater)
                    throw std::invalid_argument("a sunk block must lie on water");
                level.board.ObjectGrid[b.Row + j][b.Col + i] = kEmpty;
                level.board.TerrainGrid[b.Row + j][b.Col + i] = kFloorFirst;
            }
        b.Width = 0;
    }
    if (!IsSolved(level.board)) throw std::invalid_argument("the pieces must stand solved: a box on every destination");
    return level;
}

// empty_ is the level with no objects on its original terrain: the template that BoardOf fills in.
ReverseSearch::ReverseSearch(SolvedLevel level) : level_(std::move(level)) {
    empty_ = level_.board;
    empty_.TerrainGrid = level_.terrain;
    for (auto& row : empty_.ObjectGrid) row.fill(kEmpty);
    // Walking distance to the nearest destination stands in for pushes.
    toGoal_.assign(kCells, 0);
    // Multi-source breadth-first search from every destination through terrain below water; cells
    // it never reaches keep distance 0.
    std::vector<int> queue;
    std::vector<char> seen(kCells);
    for (int cell = 0; cell < kCells; ++cell)
        if (level_.board.TerrainGrid[RowOf(cell)][ColOf(cell)] == kDestination) {
            queue.push_back(cell);
            seen[cell] = 1;
        }
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const int r = RowOf(queue[i]) + kDirRow[d], c = ColOf(queue[i]) + kDirCol[d];
            if (!InsideBoard(r, c) || seen[CellOf(r, c)]) continue;
            const int t = level_.board.TerrainGrid[r][c];
            if (t < 0 || t >= kWater) continue;
            seen[CellOf(r, c)] = 1;
            toGoal_[CellOf(r, c)] = toGoal_[queue[i]] + 1;
            queue.push_back(CellOf(r, c));
        }
}

// Two bytes per box, sorted so that boxes are interchangeable; two bytes plus a sunk flag per
// block; one byte per turnstile; two bytes per figure. Type 4 always writes 0 and type 2 writes
// its orientation mod 2, so orientations that look alike share a key. A figure is stored as the
// smallest cell it can reach, so positions that differ only by walking merge into one node.
PositionKey ReverseSearch::KeyOf(const Board& board) const {
    PositionKey key;
    std::vector<int> boxes;
    for (int n = 1; n <= board.BoxCount; ++n) boxes.push_back(CellOf(board.Boxes[n].Row, board.Boxes[n].Col));
    std::sort(boxes.begin(), boxes.end());
    for (const int cell : boxes) PutU16(key, cell);
    for (int n = 1; n <= board.BlockCount; ++n) {
        PutU16(key, CellOf(board.Blocks[n].Row, board.Blocks[n].Col));
        key += static_cast<char>(board.Blocks[n].Width == 0);
    }
    for (int n = 1; n <= board.TurnstileCount; ++n) {
        const TurnstileRecord& t = board.Turnstiles[n];
        key += static_cast<char>(t.Type == 4 ? 0 : t.Type == 2 ? t.Orientation % 2 : t.Orientation);
    }
    for (int f = 1; f <= board.CursorCount; ++f) {
        const std::vector<int> reach = Reach(board, f);
        PutU16(key, *std::min_element(reach.begin(), reach.end()));
    }
    return key;
}

// Reads the key in KeyOf's order onto empty_. A sunk block turns its original width of cells into
// floor, each figure stands on its representative cell, and figure 1 is made current.
Board ReverseSearch::BoardOf(int node) const {
    const PositionKey& key = nodes_.at(static_cast<std::size_t>(node)).key;
    auto u16 = [&key](std::size_t at) {
        return static_cast<unsigned char>(key[at]) | static_cast<unsigned char>(key[at + 1]) << 8;
    };
    Board board = empty_;
    std::size_t at = 0;
    // Box n takes the n-th smallest cell, so box numbers can differ from those of the board the
    // key came from.
    for (int n = 1; n <= board.BoxCount; ++n, at += 2) {
        const int cell = u16(at);
        board.Boxes[n].Row = RowOf(cell);
        board.Boxes[n].Col = ColOf(cell);
        board.ObjectGrid[RowOf(cell)][ColOf(cell)] = kBoxBase + n;
    }
    for (int n = 1; n <= board.BlockCount; ++n, at += 3) {
        BlockRecord& b = board.Blocks[n];
        const int cell = u16(at);
        b.Row = RowOf(cell);
        b.Col = ColOf(cell);
        b.Width = key[at + 2] ? 0 : level_.blockWidth[n];
        if (b.Width == 0) {
            for (int j = 0; j < b.Height; ++j)
                for (int i = 0; i < level_.blockWidth[n]; ++i) board.TerrainGrid[b.Row + j][b.Col + i] = kFloorFirst;
        } else {
            SetBlockCells(board, n, kBlockBase + n);
        }
    }
    for (int n = 1; n <= board.TurnstileCount; ++n, ++at) {
        board.Turnstiles[n].Orientation = static_cast<unsigned char>(key[at]);
        const TurnstileRecord& t = board.Turnstiles[n];
        board.ObjectGrid[t.Row][t.Col] = kTurnstileBase + n;
        LayArms(board, n);
    }
    for (int f = 1; f <= board.CursorCount; ++f, at += 2) {
        const int cell = u16(at);
        board.Cursors[f].Row = RowOf(cell);
        board.Cursors[f].Col = ColOf(cell);
        board.ObjectGrid[RowOf(cell)][ColOf(cell)] = kCursorBase + f;
    }
    board.CurrentCursor = board.CursorCount > 0 ? 1 : 0;
    return board;
}

int ReverseSearch::Find(const PositionKey& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? -1 : it->second;
}

// Clears earlier results and then grows nodes_ breadth-first; returns true only when the frontier
// empties with no beam.
bool ReverseSearch::Run(const ReverseOptions& options) {
    nodes_.clear();
    index_.clear();
    complete_ = false;
    // Start from every solved position: the turnstiles may end turned any
    // way, and a lone figure may end in any part of the board; several
    // figures keep the places the level gives them.
    std::vector<Board> turned{level_.board};
    // Each turnstile multiplies the start set by its distinct fitting orientations. The 256 cap is
    // checked only before each turnstile, so the last one can take the set past it.
    for (int n = 1; n <= level_.board.TurnstileCount && turned.size() < 256; ++n) {
        std::vector<Board> more;
        for (const Board& board : turned)
            for (int o = 0; o < 4; ++o) {
                Board other = board;
                LiftArms(other, n);
                other.Turnstiles[n].Orientation = o;
                // A turned variant is kept when its arms fit and its key differs from the unturned
                // board; the unchanged orientation keeps the board itself.
                if (LayArms(other, n) && KeyOf(other) != KeyOf(board))
                    more.push_back(other);
                else if (o == board.Turnstiles[n].Orientation)
                    more.push_back(board);
            }
        turned = std::move(more);
    }
    std::vector<Board> starts;
    for (Board solved : turned) {
        if (solved.CursorCount != 1) {
            starts.push_back(solved);
            continue;
        }
        // A lone figure gets one start for each connected region of walkable floor; Reach marks
        // the whole region, so its other cells are skipped.
        std::vector<char> seen(kCells);
        LiftFigure(solved, 1);
        for (int cell = 0; cell < kCells; ++cell) {
            if (seen[cell] || !Walkable(solved, RowOf(cell), ColOf(cell))) continue;
            Board start = solved;
            PlaceFigure(start, 1, cell);
            for (const int c : Reach(start, 1)) seen[c] = 1;
            starts.push_back(start);
        }
    }
    for (const Board& start : starts) {
        const PositionKey key = KeyOf(start);
        // Duplicate keys collapse into one depth-0 node.
        if (index_.emplace(key, static_cast<int>(nodes_.size())).second) nodes_.push_back({key});
    }
    const auto begin = std::chrono::steady_clock::now();
    std::mt19937 random(options.seed);
    // layer holds the node indices still to be expanded.
    std::vector<int> layer(nodes_.size());
    for (std::size_t i = 0; i < layer.size(); ++i) layer[i] = static_cast<int>(i);
    while (!layer.empty()) {
        const std::size_t firstNew = nodes_.size();
        for (const int node : layer) {
            // The limits are checked before each expansion; when one is hit, Run returns false and
            // keeps the nodes found so far.
            if (nodes_.size() >= options.maxPositions ||
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() > options.seconds)
                return false;
            Expand(node);
        }
        layer.clear();
        // The next layer is exactly the nodes this layer added.
        for (std::size_t i = firstNew; i < nodes_.size(); ++i) layer.push_back(static_cast<int>(i));
        // With a beam, the shuffle lets the stable sort break ties at random, and negated Spread
        // puts the most spread-out positions first. Only beamWidth of them are expanded; the rest
        // stay as nodes.
        if (options.beamWidth > 0 && layer.size() > options.beamWidth) {
            std::shuffle(layer.begin(), layer.end(), random);
            std::vector<std::pair<int, int>> ranked;
            for (const int node : layer) ranked.emplace_back(-Spread(BoardOf(node)), node);
            std::stable_sort(ranked.begin(), ranked.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            layer.clear();
            for (std::size_t i = 0; i < options.beamWidth; ++i) layer.push_back(ranked[i].second);
        }
    }
    complete_ = options.beamWidth == 0;
    return complete_;
}

// How far the pieces stand from where they end.
int ReverseSearch::Spread(const Board& board) const {
    // Boxes add their walking distance to the nearest destination. Blocks add the row plus column
    // distance from their solved place, so a block at row 4, column 6 that ends at row 2, column 3
    // adds 5.
    int spread = 0;
    for (int n = 1; n <= board.BoxCount; ++n)
        spread += toGoal_[static_cast<std::size_t>(CellOf(board.Boxes[n].Row, board.Boxes[n].Col))];
    for (int n = 1; n <= board.BlockCount; ++n) {
        const BlockRecord& end = level_.board.Blocks[n];
        spread += std::abs(board.Blocks[n].Row - end.Row) + std::abs(board.Blocks[n].Col - end.Col);
    }
    return spread;
}

void ReverseSearch::Expand(int node) {
    const Board board = BoardOf(node);
    const PositionKey key = nodes_[static_cast<std::size_t>(node)].key;  // a copy: nodes_ grows below
    SilentMoveEffects effects;
    LevelRandom random(1);

    // Accepts `before` when figure f stepping `direction` from it gives this node.
    auto offer = [&](Board& before, int f, int direction) {
        // Solved positions never become predecessors, so depth 0 holds only the starts.
        if (IsSolved(before)) return;
        Board after = before;
        after.CurrentCursor = f;
        MoveRules rules(after, effects, random);
        // The hand-built predecessor must turn back into this node under the real move rules;
        // guesses the rules reject, or that lead elsewhere, are dropped.
        if (!rules.Move(static_cast<Direction>(direction)) || KeyOf(after) != key) return;
        PositionKey earlier = KeyOf(before);
        // A key already stored keeps its first node and depth.
        if (index_.count(earlier)) return;
        const int depth = nodes_[static_cast<std::size_t>(node)].depth + 1;
        // Stores the figure, the cell it stood on before the move and the direction, all of which
        // SolutionFrom replays.
        SearchNode child{std::move(earlier), node, depth, f, CellOf(before.Cursors[f].Row, before.Cursors[f].Col),
                         direction};
        index_.emplace(child.key, static_cast<int>(nodes_.size()));
        nodes_.push_back(std::move(child));
    };

    for (int f = 1; f <= board.CursorCount; ++f) {
        std::vector<char> reach(kCells);
        // Predecessor cells are tested against this node's reach, because the key keeps only the
        // region a figure can walk, not its exact cell.
        for (const int cell : Reach(board, f)) reach[cell] = 1;
        auto reached = [&reach](int r, int c) { return InsideBoard(r, c) && reach[CellOf(r, c)]; };

        for (int d = 0; d < 4; ++d) {
            const int dr = kDirRow[d], dc = kDirCol[d];
            // A box pulled back: the figure stood behind it and pushed it here.
            for (int n = 1; n <= board.BoxCount; ++n) {
                // Before the push the box stood at q and the figure one step further back; in this
                // node the figure must be able to reach q.
                const int qr = board.Boxes[n].Row - dr, qc = board.Boxes[n].Col - dc;
                if (!reached(qr, qc)) continue;
                Board before = board;
                LiftFigure(before, f);
                before.ObjectGrid[board.Boxes[n].Row][board.Boxes[n].Col] = kEmpty;
                before.ObjectGrid[qr][qc] = kBoxBase + n;
                before.Boxes[n].Row = qr;
                before.Boxes[n].Col = qc;
                if (PlaceFigure(before, f, CellOf(qr - dr, qc - dc))) offer(before, f, d);
            }
            // A block pulled back, or raised out of the water it sank into.
            for (int n = 1; n <= board.BlockCount; ++n) {
                const BlockRecord& b = board.Blocks[n];
                const bool sunk = b.Width == 0;
                const int width = level_.blockWidth[n];
                // The block's cells on the figure's side.
                std::vector<std::pair<int, int>> trailing;
                // The trailing cells are those whose neighbour against the push lies outside the
                // block: the face the figure pushed. A 2-wide block pushed right has only its left
                // cell.
                for (int j = 0; j < b.Height; ++j)
                    for (int i = 0; i < width; ++i) {
                        const int r = b.Row + j, c = b.Col + i;
                        const int br = r - dr, bc = c - dc;
                        if (br < b.Row || br >= b.Row + b.Height || bc < b.Col || bc >= b.Col + width)
                            trailing.emplace_back(r, c);
                    }
                for (const auto& [tr, tc] : trailing) {
                    const int qr = tr - dr, qc = tc - dc;
                    if (!reached(qr, qc)) continue;
                    Board before = board;
                    LiftFigure(before, f);
                    // A sunk block is raised: the water under its original width comes back, and
                    // nothing may stand on those cells.
                    if (sunk) {
                        bool clear = true;
                        for (int j = 0; j < b.Height; ++j)
                            for (int i = 0; i < width; ++i) {
                                clear = clear && before.ObjectGrid[b.Row + j][b.Col + i] == kEmpty;
                                before.TerrainGrid[b.Row + j][b.Col + i] = level_.terrain[b.Row + j][b.Col + i];
                            }
                        if (!clear) continue;
                        before.Blocks[n].Width = width;
                    } else {
                        SetBlockCells(before, n, kEmpty);
                    }
                    before.Blocks[n].Row -= dr;
                    before.Blocks[n].Col -= dc;
                    if (!BlockFits(before, n)) continue;
                    SetBlockCells(before, n, kBlockBase + n);
                    if (PlaceFigure(before, f, CellOf(qr - dr, qc - dc))) offer(before, f, d);
                }
            }
            // A turnstile turned back: the figure pushed an arm at right angles.
            for (int n = 1; n <= board.TurnstileCount; ++n) {
                const TurnstileRecord& t = board.Turnstiles[n];
                // Only an arm at right angles to the move is pushed round. The node's figure may
                // reach the arm cell or the cell past it, and the predecessor puts the figure one
                // step before the arm.
                for (const int side : {(d + 1) % 4, (d + 3) % 4}) {
                    const int ar = t.Row + kDirRow[side], ac = t.Col + kDirCol[side];
                    if (!reached(ar, ac) && !reached(ar + dr, ac + dc)) continue;
                    for (const int earlier : EarlierOrientations(t.Type, t.Orientation)) {
                        Board before = board;
                        LiftFigure(before, f);
                        LiftArms(before, n);
                        before.Turnstiles[n].Orientation = earlier;
                        if (!LayArms(before, n)) continue;
                        // offer's forward replay decides which of these guessed turns are real.
                        if (PlaceFigure(before, f, CellOf(ar - dr, ac - dc))) offer(before, f, d);
                    }
                }
            }
        }
    }
}

// Replays from the node back towards a start. For each stored step it presses 'C' until that
// figure is current, walks it along a breadth-first path to its stored cell, then moves in the
// stored direction. A failed letter, an unreachable cell or an unsolved end gives an empty string.
std::string ReverseSearch::SolutionFrom(int node) const {
    Board board = BoardOf(node);
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    std::string letters;
    for (int at = node; nodes_[static_cast<std::size_t>(at)].parent >= 0;
         at = nodes_[static_cast<std::size_t>(at)].parent) {
        const SearchNode& step = nodes_[static_cast<std::size_t>(at)];
        // Presses 'C' at most kMaxCursors times; if the figure is still not current, the replay
        // fails.
        for (int tries = 0; board.CurrentCursor != step.figure && tries < kMaxCursors; ++tries) {
            if (!ExecuteLetter(rules, 'C')) return {};
            letters += 'C';
        }
        if (board.CurrentCursor != step.figure) return {};
        std::vector<int> previous;
        Reach(board, step.figure, &previous);
        const int here = CellOf(board.Cursors[step.figure].Row, board.Cursors[step.figure].Col);
        std::string walk;
        // The path is collected from the target back to the figure and then reversed; each pair of
        // cells becomes the letter of the step that joins them.
        for (int cell = step.fromCell; cell != here; cell = previous[static_cast<std::size_t>(cell)]) {
            const int from = previous[static_cast<std::size_t>(cell)];
            if (from < 0) return {};
            for (int d = 0; d < 4; ++d)
                if (from + kDirRow[d] * kCols + kDirCol[d] == cell) walk += LetterOf(static_cast<Direction>(d));
        }
        std::reverse(walk.begin(), walk.end());
        walk += LetterOf(static_cast<Direction>(step.direction));
        for (const char letter : walk)
            if (!ExecuteLetter(rules, letter)) return {};
        letters += walk;
    }
    return IsSolved(board) ? letters : std::string{};
}

}  // namespace quendle::levelgen
