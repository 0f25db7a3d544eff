// A panel that shows one clock: the time of the computer or of a zone, or the date
// while the left button is held on it. It refreshes itself every second from a timer
// of its own unless its owner switches that off and calls UpdateTime itself.
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "components/ClockEnvironment.h"
#include "components/ControlTypes.h"
#include "components/SecondTimer.h"
#include "core/model/CivilTime.h"
#include "core/model/WinTypes.h"

namespace vt {

// What a clock's tooltip shows of an alias: escaped, wrapped, and cut when very long,
// then `details` whole on the lines after it.
QString TooltipText(const QString& alias, const QString& details = {});

class TQorClock : public QWidget {
    Q_OBJECT

public:
    explicit TQorClock(QWidget* owner) : TQorClock(owner, true) {}
    // `useTimer` false: as if UseTimer were switched off at once, without making the
    // timer first (an owner that ticks many clocks itself saves that).
    TQorClock(QWidget* owner, bool useTimer,
              TClockEnvironment environment = SystemClockEnvironment());
    ~TQorClock() override;

    // The clock's own settings. Writing them only stores them: the text changes at
    // the next UpdateTime.
    bool LocalTime = false;
    bool ShowSeconds = false;
    bool AM_PM = false;
    TIME_ZONE_INFORMATION FTimeZone{};

    // Why the clock cannot show its zone's time (the zone is gone, or its file cannot
    // be read); empty when it can. The clock then shows dashes, never another time, and
    // its tooltip tells why.
    const QString& Unavailable() const { return FUnavailable; }
    void SetUnavailable(const QString& reason);

    // Where the clock reads the time and the conventions of its text; a change shows at
    // the next UpdateTime.
    const TClockEnvironment& Environment() const { return FEnvironment; }
    void SetEnvironment(TClockEnvironment environment);

    bool UseTimer() const { return FTimer != nullptr; }
    void SetUseTimer(bool value);

    // Recomputes the text from the settings and the current time; repaints only when
    // the text differs.
    void UpdateTime();
    const QString& Caption() const { return FCaption; }
    // The pixel size the caption is drawn at: the font's, or smaller where the text
    // would not fit inside the bevels.
    int ShownPixelSize();

    // What the owner sets on a clock.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& color);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    // The alias, shown as the tooltip exactly as written, never as markup.
    QString Hint;
    // A line the owner adds under the alias in the tooltip (how far the clock is from
    // local time); empty for none.
    QString HintDetail;
    // What a screen reader calls the clock; the owner names it.
    const QString& ReaderName() const { return FReaderName; }
    void SetReaderName(const QString& name);
    int Tag = 0;
    QMenu* PopupMenu = nullptr;
    bool ShowHint = false;
    bool ParentShowHint = true;

    // The timer while UseTimer is on; tests look at it.
    const TSecondTimer* Timer() const { return FTimer; }

    // The clock's events, delivered at once (direct connections), in this order: a
    // press, then on the release the release and, for a left click, the click.
Q_SIGNALS:
    void MousePressed(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseReleased(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Clicked();
    void CaptionChanged(const QString& caption);

protected:
    void CreateTimer();
    void TimerTick(QObject* Sender);
    // Called for the release of any button, after the clock's own handling.
    virtual void MouseUp(TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool FShowDate = false;

private:
    void LeftButtonDown(QMouseEvent* event);
    void LeftButtonUp(QMouseEvent* event);
    // The press ends without a release reaching the clock: back to the time, no click.
    void CancelMode();
    void EndCapture();
    bool EffectiveShowHint() const;
    void EndKeyDate();
    // Gives the keyboard to the nearest clock beside this one: -1 left, +1 right.
    void FocusNeighbour(int direction);
    // The clock's font, made smaller where the caption would not fit `width`.
    const QFont& FittedFont(int width);
    // The room the caption has across: inside both bevels, with a pixel either side.
    int CaptionWidth() const { return width() - 4 * FBevelWidth - 2; }

    static constexpr int kLeastPixelSize = 6;
    struct Fitted {
        QString caption;
        int width = -1;
        QFont base;
        QFont font;
    };
    Fitted FFitted;
    void SetCaption(const std::string& text);

    // For how long a zone clock's text stands: the settings and sources it was
    // computed with, and the moments [from, until) it holds for.
    struct TTextValidity {
        bool amPm;
        TIME_ZONE_INFORMATION zone;
        friend bool operator==(const TTextValidity&, const TTextValidity&) = default;
    };
    struct TTextCache {
        TTextValidity key;
        sys_milliseconds from;
        sys_milliseconds until;
    };
    std::optional<TTextCache> FTextValid;
    bool FKeyDate = false;    // the date shows while Space is held
    bool FFocusMark = false;  // the keyboard brought the focus: it is shown

    TClockEnvironment FEnvironment;
    TSecondTimer* FTimer = nullptr;
    QString FUnavailable;
    QString FCaption;
    QString FReaderName;
    QColor FColor;
    QColor FFontColor;
    TAlign FAlign = TAlign::alNone;
    int FBevelWidth = 1;
    bool FCapturing = false;
};

}  // namespace vt
