#pragma once
// A turnstile: a yellow hub with one to four arms, in every rotation step of
// a quarter turn (32 steps per full turn). Each step is rendered the first
// time it is drawn and kept: a level shows only the resting steps, and most
// steps of a turn are never needed at all.

#include <QImage>
#include <QPainter>
#include <array>
#include <vector>

namespace quendle {

// The turnstile's colour (red, green, blue 204, 204, 68).
inline constexpr unsigned kTurnstileYellow = 0xffcccc44u;

// Frames of a type: 32 for types 0, 1 and 3, 16 for type 2, 8 for type 4;
// 0 for a type outside 0 .. 4.
int CrossFrameCount(int type);

struct CrossMeasures {
    int A = 0;        // arm half-width
    int B = 0;        // half-width of the arm's tip
    int hubInset = 0; // hub square from the centre cell's corner
    int hubSide = 0;
};
CrossMeasures CrossMeasuresFor(int cellSize);

// The six corners of an arm at angle index a (a * 11.25 degrees counter-
// clockwise from east) around the centre point (cx, cy).
std::array<QPoint, 6> ArmOutline(int cellSize, int a, int cx, int cy);

class TCross {
public:
    TCross(int cellSize, int type);
    virtual ~TCross() = default;
    TCross(const TCross&) = delete;
    TCross& operator=(const TCross&) = delete;

    // (x, y) is the top-left pixel of the centre cell; the frame's 3 x 3-cell
    // square goes one cell up and left of it. The frame is taken modulo the
    // frame count (never negative).
    void Draw(QPainter& canvas, int x, int y, int frame) const;

    int CellSize() const { return CellSize_; }
    int Type() const { return Type_; }
    int FrameCount() const { return CrossFrameCount(Type_); }
    // Frame k (0 .. FrameCount() - 1) as drawn: 3cs x 3cs, opaque under the
    // turnstile and fully transparent elsewhere. Rendered on first use.
    const QImage& Frame(int k) const;
    // Every frame side by side in one sheet: frame k at x = 3k * cs, image in
    // the upper half (black ground), mask in the lower half (white ground,
    // black under the turnstile). Built on first use, for inspection only.
    const QImage& Bitmap() const;

private:
    QImage RenderFrame(int k) const;
    void PaintArm(QImage& sheet, int a) const;

    int CellSize_;
    int Type_;
    QImage hub_;  // the same knob in every frame, transparent around it
    mutable std::vector<QImage> frames_;
    mutable QImage sheet_;
};

}  // namespace quendle
