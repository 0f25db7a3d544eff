/*
 * Exposes a clock widget's caption to assistive tools through Qt's accessibility layer. Once the
 * factory is registered, Qt gets from it an interface for a TQorClock. That interface stores no
 * text of its own: it reads the widget's current caption on each query.
 */
#include "components/ClockAccessible.h"

#include "components/QorClock.h"

#include <algorithm>

namespace vt {

namespace {

QAccessibleInterface* ClockFactory(const QString&, QObject* object) {
    auto* clock = qobject_cast<TQorClock*>(object);
    // Null for any other object lets Qt go on to its other factories.
    return clock != nullptr ? new TQorClockAccessible(clock) : nullptr;
}

}  // namespace

TQorClockAccessible::TQorClockAccessible(TQorClock* clock)
    : QAccessibleWidget(clock, QAccessible::StaticText) {}

const TQorClock* TQorClockAccessible::Clock() const {
    return static_cast<const TQorClock*>(widget());
}

void* TQorClockAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // Convert before the type is lost in void*: the text interface is a second base, so a bare
        // this could point at the wrong subobject.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void TQorClockAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString TQorClockAccessible::text(int startOffset, int endOffset) const {
    const QString& caption = Clock()->Caption();
    const int start = std::clamp(startOffset, 0, static_cast<int>(caption.size()));
    // A negative end means up to the last character; an end before start gives an empty string.
    // With "12:34", (3, -1) yields "34" and (3, 1) yields "".
    const int end = endOffset < 0 ? static_cast<int>(caption.size())
                                  : std::clamp(endOffset, start, static_cast<int>(caption.size()));
    return caption.mid(start, end - start);
}

int TQorClockAccessible::characterCount() const {
    return static_cast<int>(Clock()->Caption().size());
}

QRect TQorClockAccessible::characterRect(int) const {
    return QRect(Clock()->mapToGlobal(QPoint(0, 0)), Clock()->size());
}

int TQorClockAccessible::offsetAtPoint(const QPoint&) const {
    return 0;
}

QString TQorClockAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QString TQorClockAccessible::text(QAccessible::Text t) const {
    const TQorClock* clock = Clock();
    switch (t) {
        case QAccessible::Name:
            // Without a reader name, name and description are both the hint.
            return !clock->ReaderName().isEmpty() ? clock->ReaderName() : clock->Hint;
        case QAccessible::Value:
            return clock->Caption();
        case QAccessible::Description:
            return clock->Hint;
        default:
            return QAccessibleWidget::text(t);
    }
}

void InstallClockAccessibility() {
    // The static initialiser runs once, so repeated calls don't register the factory again.
    static const bool installed = (QAccessible::installFactory(ClockFactory), true);
    (void)installed;
}

}  // namespace vt
