#include "components/NameLine.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <algorithm>

#include "components/QorClock.h"

namespace vt {

TNameLine::TNameLine(QWidget* parent) : QLabel(parent) {
    setLayoutDirection(QGuiApplication::layoutDirection());
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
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
    const QString marker = FMarker.isEmpty()
                               ? QString()
                               : QStringLiteral(" \u2068") + FMarker + QStringLiteral("\u2069");
    const int room = std::max(0, contentsRect().width() - 2 - metrics.horizontalAdvance(marker));
    const QString shown = metrics.elidedText(FName, Qt::ElideRight, room);
    setText(QStringLiteral("\u2068") + shown + QStringLiteral("\u2069") + marker);
    setToolTip(TooltipText(FName + marker));
    setAccessibleName(FName + marker);
}

}  // namespace vt
