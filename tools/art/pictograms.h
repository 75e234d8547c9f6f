// The white symbols on the button faces, as filled paths in a 50 x 50 square.
#pragma once

#include <QPainterPath>

namespace quendle::art::pictogram {

QPainterPath NewGame();
QPainterPath LoadGame();
QPainterPath Restart();
QPainterPath NextLevel();
QPainterPath Undo();
QPainterPath Film();
QPainterPath Options();
QPainterPath Info();
QPainterPath Help();
QPainterPath Exit();
QPainterPath Tick();
QPainterPath Cross();
QPainterPath Language();
QPainterPath Sound();
QPainterPath Music();
QPainterPath Background();
QPainterPath Hint();
QPainterPath Collections();

}  // namespace quendle::art::pictogram
