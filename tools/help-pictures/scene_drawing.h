#pragma once
// Draws the help's scenes with the play field itself: every panel is loaded
// as a little level and painted by PlayField, so the help shows exactly the
// pieces the game shows. Only the arrows that explain a move are drawn here.
//
// The piece pictures must be loaded first (LoadPiecePictures).

#include <QImage>
#include <QPoint>
#include <cstdint>

#include "scene.h"

namespace quendle::helppictures {

inline constexpr int kCell = 40;                  // the cell size of every panel
inline constexpr int kPanelMargin = 4;            // background shown round the board
inline constexpr int kGap = 48;                   // room for the arrow between two panels
inline constexpr std::uint32_t kTerrainSeed = 1;  // fresh for every panel
inline constexpr std::uint32_t kSpriteSeed = 1;   // fresh for every panel
inline constexpr int kBackground = 0;

// Throws LevelError or std::invalid_argument for a panel that is no level.
QImage DrawPanel(const Panel& panel, const QImage& backgroundSheet);
QImage DrawScene(const Scene& scene, const QImage& backgroundSheet);

// Where the top-left cell of panel i lies in the scene's picture.
QPoint PanelCellOrigin(const Scene& scene, std::size_t i);

}  // namespace quendle::helppictures
