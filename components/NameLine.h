// A one-line label under a clock: its name, with an optional marker after it (the day
// the clock is in, when that is not the local clock's) set apart by a wide space, and a
// rule at its right end where another clock's line follows. Too long a name is
// elided, and the whole text is the label's tooltip. It reads in the application's
// direction.
#pragma once

#include <QtWidgets/QLabel>

namespace vt {

class TNameLine : public QLabel {
    Q_OBJECT

public:
    explicit TNameLine(QWidget* parent);

    void SetName(const QString& name);
    const QString& Name() const { return FName; }
    // Shown after the name, never elided: "+1".
    void SetMarker(const QString& marker);
    const QString& Marker() const { return FMarker; }
    // The width that shows the name and the marker whole.
    int NeededWidth() const { return FNeeded; }
    void SetRule(bool rule);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Fit();

    QString FName;
    QString FMarker;
    int FNeeded = 0;
    bool FRule = false;
};

}  // namespace vt
