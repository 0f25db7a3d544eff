#include "components/QorURLLabel.h"

#include <QtGui/QMouseEvent>

#include "components/ScreenCursors.h"
#include "components/Shell.h"

namespace vt {

TQorURLLabel::TQorURLLabel(QWidget* owner) : QLabel(owner) {
    // Setting the font detaches it from the parent's, so the link look survives.
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(linkPalette);
    // The caption is plain text: it is never read as markup or as a link of its own.
    setTextFormat(Qt::PlainText);
    ScreenCursors::Set(crURLCursor, LoadCursorA("URLCURSOR"));
    SetCursorNumber(crURLCursor);
    SetAutoSize(true);
}

void TQorURLLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    if (FAutoSize) {
        adjustSize();
    }
}

void TQorURLLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (FAutoSize) {
        adjustSize();
    }
}

void TQorURLLabel::SetCursorNumber(int number) {
    FCursor = number;
    setCursor(ScreenCursors::Get(number));
}

void TQorURLLabel::Click() {
    Q_EMIT Clicked();
    OpenURL();
}

void TQorURLLabel::OpenURL() {
    if (!isEnabled()) {
        return;
    }
    OpenWebAddress(window(), URL);
}

void TQorURLLabel::mousePressEvent(QMouseEvent* event) {
    FPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TQorURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        Click();
    }
}

}  // namespace vt
