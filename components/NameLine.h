// A one-line label under a clock: its name, with an optional marker after it (the day
// the clock is in, when that is not the local clock's). Too long a name is elided, and
// the whole text is the label's tooltip. It reads in the application's direction.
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    QString FName;
    QString FMarker;
};

}  // namespace vt
