#include "components/EdgeSnap.h"

#include <cstdlib>

namespace vt {

namespace {

// One axis of a rectangle, as a half-open span [start, end).
struct TSpan {
    int start;
    int end;
};

TSpan Horizontal(const QRect& rect) {
    return {rect.x(), rect.x() + rect.width()};
}

TSpan Vertical(const QRect& rect) {
    return {rect.y(), rect.y() + rect.height()};
}

bool Overlap(TSpan a, TSpan b, int slack) {
    return a.start < b.end + slack && b.start < a.end + slack;
}

// The smallest shift that brings one of the window's two edges onto one of `lines`.
class TNearest {
public:
    explicit TNearest(TSpan window, int reach) : FWindow(window), FReach(reach) {}

    void Consider(int line) {
        Try(line - FWindow.start);
        Try(line - FWindow.end);
    }
    // Only the window's start edge, only its end edge: a screen area's edges hold the
    // window from inside.
    void ConsiderStart(int line) { Try(line - FWindow.start); }
    void ConsiderEnd(int line) { Try(line - FWindow.end); }

    int Shift() const { return FFound ? FShift : 0; }

private:
    void Try(int shift) {
        if (std::abs(shift) <= FReach && (!FFound || std::abs(shift) < std::abs(FShift))) {
            FShift = shift;
            FFound = true;
        }
    }

    TSpan FWindow;
    int FReach;
    bool FFound = false;
    int FShift = 0;
};

}  // namespace

QPoint SnapToEdges(const QRect& window, const std::vector<QRect>& areas,
                   const std::vector<QRect>& others, int reach) {
    TNearest x(Horizontal(window), reach);
    TNearest y(Vertical(window), reach);
    for (const QRect& area : areas) {
        if (Overlap(Vertical(window), Vertical(area), 0)) {
            x.ConsiderStart(area.x());
            x.ConsiderEnd(area.x() + area.width());
        }
        if (Overlap(Horizontal(window), Horizontal(area), 0)) {
            y.ConsiderStart(area.y());
            y.ConsiderEnd(area.y() + area.height());
        }
    }
    for (const QRect& other : others) {
        if (Overlap(Vertical(window), Vertical(other), reach)) {
            x.Consider(other.x());
            x.Consider(other.x() + other.width());
        }
        if (Overlap(Horizontal(window), Horizontal(other), reach)) {
            y.Consider(other.y());
            y.Consider(other.y() + other.height());
        }
    }
    return window.topLeft() + QPoint(x.Shift(), y.Shift());
}

}  // namespace vt
