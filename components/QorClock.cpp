#include "components/QorClock.h"

#include <QtGui/QAccessible>
#include <QtGui/QFontInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <cstdlib>

#include "components/ClockAccessible.h"
#include "core/model/CivilTime.h"
#include "core/model/ClockText.h"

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
    // One-pixel strips, filled: the pixels of the four lines, in the same order (the
    // bottom and right strips over the corners), at a third of the cost.
    for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
        const int w = rect.width(), h = rect.height();
        painter.fillRect(QRect(rect.left(), rect.top(), w, 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, h), topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), w, 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, h), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

}  // namespace

QString TooltipText(const QString& alias, const QString& details) {
    constexpr qsizetype kMostShown = 500;   // characters of an alias a tooltip shows
    constexpr qsizetype kMostLines = 8;     // lines of it, before the details
    constexpr qsizetype kLongestWord = 40;  // a word longer than this may break anywhere
    QString shown = alias;
    qsizetype cutAt = std::min(shown.size(), kMostShown);
    for (qsizetype line = 0, at = 0; (at = shown.indexOf(u'\n', at)) >= 0 && at < cutAt; ++at) {
        if (++line == kMostLines) {
            cutAt = at;
        }
    }
    if (cutAt < shown.size()) {
        shown.truncate(shown.at(cutAt).isLowSurrogate() ? cutAt - 1 : cutAt);
        shown += QChar(0x2026);  // an ellipsis, where no character is cut in half
    }
    // The details (how far the clock is from here, why it shows no time) are the
    // program's own short lines: always whole, after the alias however long it is.
    if (!details.isEmpty()) {
        shown += shown.isEmpty() ? details : u'\n' + details;
    }
    // Escaped, so an alias is text and never markup; its blanks are kept, and the
    // lines wrap at the tooltip's width. A long word gets places to break.
    QString text;
    qsizetype run = 0;
    for (const QChar c : shown) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord && !c.isLowSurrogate()) {
            text += QChar(0x200B);  // zero-width space
            run = 1;
        }
        text += c;
    }
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

TQorClock::TQorClock(QWidget* owner, bool useTimer, TClockEnvironment environment)
    : QWidget(owner),
      FEnvironment(environment),
      FColor(palette().color(QPalette::Button)),
      FFontColor(palette().color(QPalette::ButtonText)) {
    resize(185, 41);
    // The panel paints every one of its pixels: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The menu opens on the release of the right button, never from Qt's own
    // context-menu event (which X11 sends on the press).
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Tab and the arrow keys reach every clock; a click does not move the keyboard.
    setFocusPolicy(Qt::TabFocus);
    InstallClockAccessibility();
    if (useTimer) {
        CreateTimer();
    }
}

TQorClock::~TQorClock() {
    // The timer goes first, so no tick can reach a clock being torn down.
    delete FTimer;
    FTimer = nullptr;
    EndCapture();
}

void TQorClock::CreateTimer() {
    FTimer = new TSecondTimer(this, *FEnvironment.time);
    connect(FTimer, &TSecondTimer::Ticked, this, [this] { TimerTick(FTimer); });
    FTimer->Align();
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

void TQorClock::SetEnvironment(TClockEnvironment environment) {
    FEnvironment = environment;
    FTextValid = {};
    if (FTimer != nullptr) {
        FTimer->SetSource(*environment.time);
    }
}

void TQorClock::TimerTick(QObject*) {
    UpdateTime();
}

namespace {

// One reading of the clock, handed on as the time source of a text computation.
class TReading final : public TTimeSource {
public:
    explicit TReading(SYSTEMTIME utc) : FUtc(utc) {}
    SYSTEMTIME GetLocalTime() override { return FUtc; }  // not asked for by zone clocks
    SYSTEMTIME GetSystemTime() override { return FUtc; }
    SYSTEMTIME LocalTimeAt(const SYSTEMTIME& utc) override { return utc; }

private:
    SYSTEMTIME FUtc;
};

// Whether the zone's transitions fall on whole minutes, as every zone of the catalogue's
// do: then a zone clock's text without seconds can only change as a minute begins.
bool ChangesOnWholeMinutes(const TIME_ZONE_INFORMATION& zone) {
    return zone.StandardDate.wSecond == 0 && zone.StandardDate.wMilliseconds == 0 &&
           zone.DaylightDate.wSecond == 0 && zone.DaylightDate.wMilliseconds == 0;
}

}  // namespace

void TQorClock::SetUnavailable(const QString& reason) {
    if (reason != FUnavailable) {
        FUnavailable = reason;
        FTextValid = {};
        UpdateTime();
    }
}

void TQorClock::UpdateTime() {
    if (!FUnavailable.isEmpty()) {
        SetCaption(FShowDate ? "--" : ShowSeconds ? "--:--:--" : "--:--");
        return;
    }
    TClockSettings settings;
    settings.LocalTime = LocalTime;
    settings.ShowSeconds = ShowSeconds;
    settings.AM_PM = AM_PM;
    settings.ShowDate = FShowDate;
    settings.TimeZone = FTimeZone;
    TTimeSource& source = *FEnvironment.time;
    const TLocaleData& locale = *FEnvironment.locale;
    // A zone clock showing hours and minutes keeps its text for the rest of the minute:
    // it is computed again only when the minute, the settings or the clock's sources
    // change, and at once when the system clock is set back or forward.
    const bool minuteText =
        !LocalTime && !ShowSeconds && !FShowDate && ChangesOnWholeMinutes(FTimeZone);
    if (!minuteText) {
        FTextValid = {};
        SetCaption(ClockText(settings, source, locale));
        return;
    }
    const SYSTEMTIME utc = source.GetSystemTime();
    const sys_milliseconds now =
        IsValidSystemTime(utc) ? SystemTimeToUnixMs(utc) : sys_milliseconds();
    const TTextValidity key{AM_PM, FTimeZone};
    if (FTextValid && FTextValid->key == key && now >= FTextValid->from &&
        now < FTextValid->until) {
        return;
    }
    TReading reading(utc);
    SetCaption(ClockText(settings, reading, locale));
    const sys_milliseconds minuteEnd =
        std::chrono::floor<std::chrono::minutes>(now) + std::chrono::minutes(1);
    FTextValid = TTextCache{key, now, now > sys_milliseconds() ? minuteEnd : now};
}

void TQorClock::SetCaption(const std::string& text) {
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (caption != FCaption) {
        FCaption = caption;
        update();
        Q_EMIT CaptionChanged(FCaption);
    }
}

void TQorClock::SetReaderName(const QString& name) {
    if (name == FReaderName) {
        return;
    }
    FReaderName = name;
    // Told only while a reader listens: making the event costs, and clocks are many.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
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

const QFont& TQorClock::FittedFont(int width) {
    if (FFitted.caption != FCaption || FFitted.width != width || FFitted.base != font()) {
        QFont fitted = font();
        // Smaller, a pixel at a time, until the text fits; never clipped.
        for (int size = QFontInfo(fitted).pixelSize();
             size > kLeastPixelSize && QFontMetrics(fitted).horizontalAdvance(FCaption) > width;
             --size) {
            fitted.setPixelSize(size - 1);
        }
        FFitted = {FCaption, width, font(), fitted};
    }
    return FFitted.font;
}

int TQorClock::ShownPixelSize() {
    return QFontInfo(FittedFont(CaptionWidth())).pixelSize();
}

void TQorClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    DrawBevel(painter, rect, light, dark, FBevelWidth);  // raised outer bevel
    DrawBevel(painter, rect, dark, light, FBevelWidth);  // lowered inner bevel
    painter.fillRect(rect, FColor);

    // Inside the bevels, centred across and on the height of one line.
    painter.setPen(FFontColor);
    painter.setFont(FittedFont(CaptionWidth()));
    const int lineHeight = painter.fontMetrics().height();
    const QRect line(rect.left(), (height() - lineHeight) / 2, rect.width(), lineHeight);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);

    // The keyboard's place, once the keyboard brought the focus here, and only while
    // the window has the keyboard.
    if (FFocusMark && hasFocus() && isActiveWindow()) {
        // Black or white, whichever stands out from the panel: apart from the text.
        const QColor mark = qGray(FColor.rgb()) < 128 ? Qt::white : Qt::black;
        QPen pen(mark, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

void TQorClock::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Focus that comes with the window's activation alone is not shown: the window
    // looks as always until the keyboard moves.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        FFocusMark = true;
    }
    update();
}

void TQorClock::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        FFocusMark = false;
    }
    EndKeyDate();
    update();
}

void TQorClock::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            // Held, it shows the date, as the held left button does.
            if (!event->isAutoRepeat() && !FShowDate) {
                FKeyDate = true;
                FShowDate = true;
                UpdateTime();
            }
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            FocusNeighbour(-1);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            FocusNeighbour(+1);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TQorClock::FocusNeighbour(int direction) {
    if (parentWidget() == nullptr) {
        return;
    }
    TQorClock* nearest = nullptr;
    for (QObject* child : parentWidget()->children()) {
        auto* clock = qobject_cast<TQorClock*>(child);
        if (clock == nullptr || clock == this || !clock->isVisible() ||
            (clock->x() - x()) * direction <= 0) {
            continue;
        }
        if (nearest == nullptr || std::abs(clock->x() - x()) < std::abs(nearest->x() - x())) {
            nearest = clock;
        }
    }
    if (nearest != nullptr) {
        nearest->setFocus(Qt::TabFocusReason);
    }
}

void TQorClock::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        EndKeyDate();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TQorClock::EndKeyDate() {
    if (FKeyDate) {
        FKeyDate = false;
        FShowDate = false;
        UpdateTime();
    }
}

void TQorClock::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        LeftButtonDown(event);
    }
    const QPoint at = event->position().toPoint();
    Q_EMIT MousePressed(ButtonOf(event->button()), event->modifiers(), at.x(), at.y());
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
    if (pressedHere && rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}

void TQorClock::MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_EMIT MouseReleased(Button, Shift, X, Y);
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
    const auto* host = dynamic_cast<const THintHost*>(parentWidget());
    return host != nullptr && host->ShowHint();
}

bool TQorClock::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            const auto* help = static_cast<QHelpEvent*>(event);
            QString details;
            for (const QString& line : {HintDetail, FUnavailable}) {
                if (!line.isEmpty()) {
                    details += details.isEmpty() ? line : u'\n' + line;
                }
            }
            if (EffectiveShowHint() && !(Hint.isEmpty() && details.isEmpty())) {
                QToolTip::showText(help->globalPos(), TooltipText(Hint, details), this);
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
