#include "components/NameLine.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <algorithm>

#include "components/QorClock.h"

namespace vt {

namespace {
constexpr int kMargin = 2;  // either side of the text, inside the rule
}  // namespace

TNameLine::TNameLine(QWidget* parent) : QLabel(parent) {
    setLayoutDirection(QGuiApplication::layoutDirection());
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // The size of the window's other small text: the menu's, the tooltips'.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setContentsMargins(kMargin, 0, kMargin, 0);
}

void TNameLine::SetRule(bool rule) {
    if (rule != FRule) {
        FRule = rule;
        update();
    }
}

void TNameLine::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (FRule) {
        QPainter painter(this);
        // At the right end whatever the text's direction: the row runs left to right.
        painter.fillRect(QRect(width() - 1, 2, 1, height() - 4), palette().color(QPalette::Mid));
    }
}

void TNameLine::SetName(const QString& name) {
    if (name != FName) {
        FName = name;
        Fit();
    }
}

void TNameLine::SetMarker(const QString& marker) {
    if (marker != FMarker) {
        FMarker = marker;
        Fit();
    }
}

void TNameLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void TNameLine::Fit() {
    const QFontMetrics metrics(font());
    // The marker goes after the name in the reading direction, isolated so that a
    // name in another script cannot carry it to the wrong end.
    // An em space sets it apart, so that it reads as the clock's and not as the start of
    // the next name.
    const QString marker =
        FMarker.isEmpty() ? QString()
                          : QStringLiteral("\u2003\u2068") + FMarker + QStringLiteral("\u2069");
    const int markerWidth = metrics.horizontalAdvance(marker);
    // A pixel to spare: eliding measures by glyphs, which may round apart from the whole.
    FNeeded = metrics.horizontalAdvance(FName) + markerWidth + 3 + 2 * kMargin;
    const int room = std::max(0, contentsRect().width() - 2 - markerWidth);
    const QString shown = metrics.elidedText(FName, Qt::ElideRight, room);
    setText(QStringLiteral("\u2068") + shown + QStringLiteral("\u2069") + marker);
    setToolTip(TooltipText(FName + marker));
    setAccessibleName(FName + marker);
}

}  // namespace vt
