// National flags drawn from their geometry, for the language buttons.
#pragma once

#include <QPainter>
#include <QRectF>

namespace quendle::art::flag {

void Germany(QPainter& p, const QRectF& area);
void Austria(QPainter& p, const QRectF& area);
void Switzerland(QPainter& p, const QRectF& area);
void UnitedStates(QPainter& p, const QRectF& area);
void UnitedKingdom(QPainter& p, const QRectF& area);

}  // namespace quendle::art::flag
