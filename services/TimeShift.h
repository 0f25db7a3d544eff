// The time-shift preview: the clocks show another moment, a whole number of quarter
// hours away from now, so that the user can see what time it will be (or was) in every
// zone at once. While it lasts the clocks read `Source()`, the base source shifted; each
// zone's rules are those in force at the shifted moment. It ends on request, or by itself
// after a while without input.
#pragma once

#include <QtCore/QObject>
#include <chrono>
#include <memory>

#include "core/model/SystemClock.h"

class QTimer;

namespace vt {

inline constexpr std::chrono::minutes kShiftStep{15};
inline constexpr std::chrono::minutes kShiftLargeStep{60};
inline constexpr std::chrono::minutes kMostShift{48 * 60};
inline constexpr std::chrono::seconds kShiftIdle{15};

class TTimeShift : public QObject {
    Q_OBJECT

public:
    // `base`: the time the shift is counted from.
    TTimeShift(QObject* parent, TTimeSource& base);
    ~TTimeShift() override;

    std::chrono::minutes Shift() const { return FShift; }
    bool Active() const { return FShift.count() != 0; }
    // The time the clocks are to read: the base, shifted while the shift lasts.
    TTimeSource& Source() const;
    // Moves the shown time by `by`, within ±kMostShift; the idle time starts again.
    void MoveBy(std::chrono::minutes by);
    // Back to now.
    void End();

Q_SIGNALS:
    // The shown time moved: the clocks and rules are to follow it.
    void Changed(std::chrono::minutes shift);

private:
    void Apply(std::chrono::minutes shift);

    std::chrono::minutes FShift{0};
    TTimeSource& FBase;
    std::unique_ptr<TShiftedTimeSource> FSource;  // while the shift lasts
    QTimer* FIdle;
};

}  // namespace vt
