// The window's side of the time-shift preview: the wheel over the row and the keys on a
// clock move the shown time; the clocks, the title strip and what screen readers hear
// tell the moment shown.
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QWheelEvent>

#include "forms/DurationText.h"
#include "forms/Main.h"

namespace vt {

namespace {
constexpr int kNotch = 120;  // eighths of a degree: one step of a common wheel
}  // namespace

void TClockForm::wheelEvent(QWheelEvent* event) {
    event->accept();
    // Fine-grained wheels and touchpads send parts of a notch: they add up.
    FWheelRest += event->angleDelta().y();
    const int notches = FWheelRest / kNotch;
    FWheelRest %= kNotch;
    if (notches != 0) {
        const bool large = event->modifiers() & Qt::ControlModifier;
        FTimeShift->MoveBy((large ? kShiftLargeStep : kShiftStep) * notches);
    }
}

void TClockForm::keyPressEvent(QKeyEvent* event) {
    const bool large = event->modifiers() & Qt::ControlModifier;
    const std::chrono::minutes step = large ? kShiftLargeStep : kShiftStep;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // + without Shift on many keyboards
            FTimeShift->MoveBy(step);
            return;
        case Qt::Key_Minus:
            FTimeShift->MoveBy(-step);
            return;
        case Qt::Key_PageUp:
            FTimeShift->MoveBy(kShiftLargeStep);
            return;
        case Qt::Key_PageDown:
            FTimeShift->MoveBy(-kShiftLargeStep);
            return;
        case Qt::Key_Escape:
            if (FTimeShift->Active()) {
                FTimeShift->End();
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void TClockForm::ShowShift(std::chrono::minutes shift) {
    const bool shifted = shift.count() != 0;
    // The rules in force at the moment shown, zone by zone.
    FZones->SetTimeSource(FTimeShift->Source());
    FZones->Refresh();
    const QString product = QStringLiteral("Vantri.Clock");
    // The shift, and the key that brings the present back.
    const QString back = QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
    const QString shiftText = ShiftText(shift);
    Label1->setText(shifted ? shiftText + QStringLiteral(" \u00B7 ") + back : product);
    //: What a screen reader says of the window while it shows another time; %2 is the
    //: shift, such as +3:00.
    setAccessibleName(shifted ? tr("%1, shifted by %2").arg(product, shiftText) : product);
    FRow->ShowMoment(FTimeShift->Source(), shifted);
}

}  // namespace vt
