#include "QorClock.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include "ClockEnvironment.h"
#include "ClockText.h"

namespace vt {

namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return TMouseButton::mbRight;
        case Qt::MiddleButton:
            return TMouseButton::mbMiddle;
        default:
            return TMouseButton::mbLeft;
    }
}

void DrawBevel(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width) {
    for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

}  // namespace

TQorClock::TQorClock(QWidget* owner)
    : QWidget(owner),
      FColor(palette().color(QPalette::Button)),
      FFontColor(palette().color(QPalette::ButtonText)) {
    resize(185, 41);
    // The panel paints every one of its pixels: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The menu opens on the release of the right button, never from Qt's own
    // context-menu event (which X11 sends on the press).
    setContextMenuPolicy(Qt::PreventContextMenu);
    CreateTimer();
}

TQorClock::~TQorClock() {
    // The timer goes first, so no tick can reach a clock being torn down.
    delete FTimer;
    FTimer = nullptr;
    EndCapture();
}

void TQorClock::CreateTimer() {
    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    // A coarse timer may stretch a tick by 5 %: a clock with seconds would skip them.
    FTimer->setTimerType(Qt::PreciseTimer);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(FTimer); });
    FTimer->start();
}

void TQorClock::SetUseTimer(bool value) {
    if (value == UseTimer()) {
        return;  // a running timer keeps its phase
    }
    if (value) {
        CreateTimer();
    } else {
        delete FTimer;
        FTimer = nullptr;
    }
}

void TQorClock::TimerTick(QObject*) {
    UpdateTime();
}

void TQorClock::UpdateTime() {
    TClockSettings settings;
    settings.LocalTime = LocalTime;
    settings.ShowSeconds = ShowSeconds;
    settings.AM_PM = AM_PM;
    settings.ShowDate = FShowDate;
    settings.TimeZone = FTimeZone;
    const std::string text = ClockText(settings, ClockTimeSource(), ClockLocale());
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (caption != FCaption) {
        FCaption = caption;
        update();
    }
}

void TQorClock::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TQorClock::SetFontColor(const QColor& color) {
    FFontColor = color;
    update();
}

void TQorClock::SetBevelWidth(int width) {
    FBevelWidth = width < 1 ? 1 : width;
    update();
}

void TQorClock::SetAlign(TAlign align) {
    FAlign = align;
    if (auto* host = dynamic_cast<TAlignHost*>(parentWidget())) {
        host->AlignControls(this);
    }
}

void TQorClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    DrawBevel(painter, rect, light, dark, FBevelWidth);  // raised outer bevel
    DrawBevel(painter, rect, dark, light, FBevelWidth);  // lowered inner bevel
    painter.fillRect(rect, FColor);

    // Centred across, and centred on the height of one line.
    painter.setPen(FFontColor);
    painter.setFont(font());
    const int lineHeight = painter.fontMetrics().height();
    const QRect line(0, (height() - lineHeight) / 2, width(), lineHeight);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
}

void TQorClock::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        LeftButtonDown(event);
    }
    if (OnMouseDown) {
        OnMouseDown(this, ButtonOf(event->button()), event->modifiers(),
                    event->position().toPoint().x(), event->position().toPoint().y());
    }
}

// The second press of a double click shows the date as well as the first.
void TQorClock::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TQorClock::LeftButtonDown(QMouseEvent*) {
    // Capture: the release comes here wherever it happens; anything that takes the
    // pointer away in between ends the press (see eventFilter).
    if (!FCapturing) {
        FCapturing = true;
        qApp->installEventFilter(this);
    }
    FShowDate = true;
    UpdateTime();
}

void TQorClock::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        LeftButtonUp(event);
    }
    MouseUp(ButtonOf(event->button()), event->modifiers(), pos.x(), pos.y());
    if (event->button() == Qt::LeftButton) {
        FShowDate = false;
        UpdateTime();
    }
}

void TQorClock::LeftButtonUp(QMouseEvent* event) {
    const bool pressedHere = FCapturing;
    EndCapture();
    if (pressedHere && rect().contains(event->position().toPoint()) && OnClick) {
        OnClick(this);
    }
}

void TQorClock::MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (OnMouseUp) {
        OnMouseUp(this, Button, Shift, X, Y);
    }
}

void TQorClock::CancelMode() {
    if (!FCapturing) {
        return;
    }
    EndCapture();
    MouseUp(TMouseButton::mbLeft, Qt::NoModifier, -1, -1);
    FShowDate = false;
    UpdateTime();
}

void TQorClock::EndCapture() {
    if (FCapturing) {
        FCapturing = false;
        qApp->removeEventFilter(this);
    }
}

bool TQorClock::eventFilter(QObject* watched, QEvent* event) {
    // Watching the whole application only between press and release.
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (watched != this && watched->isWidgetType() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                CancelMode();  // the release went to a popup or another grabber
            }
            break;
        case QEvent::Show:
            if (watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
                CancelMode();
            }
            break;
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked:
            if (watched == window()) {
                CancelMode();
            }
            break;
        default:
            break;
    }
    return false;
}

bool TQorClock::EffectiveShowHint() const {
    if (!ParentShowHint) {
        return ShowHint;
    }
    const QVariant parentShows =
        parentWidget() != nullptr ? parentWidget()->property("ShowHint") : QVariant();
    return parentShows.isValid() && parentShows.toBool();
}

bool TQorClock::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            const auto* help = static_cast<QHelpEvent*>(event);
            if (EffectiveShowHint() && !Hint.isEmpty()) {
                // Escaped and kept as written: an alias is text, never markup, and
                // its blanks count.
                QToolTip::showText(help->globalPos(),
                                   QStringLiteral("<p style='white-space:pre'>") +
                                       Hint.toHtmlEscaped() + QStringLiteral("</p>"),
                                   this);
            } else {
                QToolTip::hideText();
            }
            return true;
        }
        case QEvent::Hide:
            CancelMode();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

}  // namespace vt
