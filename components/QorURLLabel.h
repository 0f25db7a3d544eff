// A label that behaves as a web link: blue, underlined, a pointing hand over it, and
// a click opens its URL with the desktop's default handler.
#pragma once

#include <QtWidgets/QLabel>

#include "components/ControlTypes.h"

namespace vt {

inline constexpr int crURLCursor = 1458;

class TQorURLLabel : public QLabel {
    Q_OBJECT

public:
    explicit TQorURLLabel(QWidget* owner);

    QString URL;

    // Sizes the label to its caption while on.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    void SetCaption(const QString& caption);

    // The number of the screen cursor shown over the label.
    int Cursor() const { return FCursor; }
    void SetCursorNumber(int number);

    // Tells of the click, then opens the address.
    virtual void Click();
    void OpenURL();

Q_SIGNALS:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FAutoSize = false;
    bool FPressed = false;
    int FCursor = 0;
};

}  // namespace vt
