// What screen readers learn of a clock: a text named by its owner (the alias and zone,
// or "Local time"), whose value is the text it shows. Its value is read when asked
// for, and no change is announced, so a reader does not speak every second.
#pragma once

#include <QtWidgets/QAccessibleWidget>

namespace vt {

class TQorClock;

class TQorClockAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TQorClockAccessible(TQorClock* clock);
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The shown text, read only, for readers that read text rather than values.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const TQorClock* Clock() const;
};

// Makes Qt's accessibility use TQorClockAccessible for every clock; once is enough.
void InstallClockAccessibility();

}  // namespace vt
