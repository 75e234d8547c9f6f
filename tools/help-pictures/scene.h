#pragma once
// A small board scene for the help pages, written as text: one string per
// row for the terrain, the pieces on it and arrows that show a move.
//
// Terrain: ' ' nothing, '.' floor, 'x' destination, '~' water, '^' pyramid.
// Pieces:  ' ' or '.' none, 'b' box, 'B'/'C' cells of a block (one letter per
//          block), '@' the current figure, '&' another figure, 'o' turnstile
//          centre, '-' and '|' turnstile arms.
// Arrows:  '>', '<', '^', 'v' on the cell a move goes into.

#include <string>
#include <vector>

namespace quendle::helppictures {

struct Panel {
    std::vector<std::string> terrain;
    std::vector<std::string> pieces;
    std::vector<std::string> arrows;
};

// Panels drawn side by side, with an arrow between them when they show
// before and after, or without one when they show a choice of pieces.
struct Scene {
    std::string file;
    std::vector<Panel> panels;
    bool then_arrows = true;
};

const std::vector<Scene>& HelpScenes();

}  // namespace quendle::helppictures
