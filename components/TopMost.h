// Keeps its owner window above all windows that are not topmost themselves, while
// TopMost is on.
#pragma once

#include <QtCore/QObject>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

#include "components/WindowPos.h"
#include "components/X11Window.h"

namespace vt {

class TTopMost : public QObject {
    Q_OBJECT

public:
    // The owner must be a window: its native window is created now if it has none,
    // and is the one this component acts on for its whole life.
    explicit TTopMost(QWidget* owner);
    ~TTopMost() override;

    bool TopMost() const { return FTopMost; }
    void SetTopMost(bool value);

    // As when a form designer hosts the component: the window is never made topmost.
    bool DesignMode = false;

    void ApplyTopMost();

Q_SIGNALS:
    // The window manager put the window above others or took it out of that layer on
    // its own (its layer menu): TopMost follows, and this tells the owner.
    void TopMostChanged(bool topMost);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckPositionRecord();

    bool FTopMost = false;
    bool FPositionSettled = false;  // Qt's record of the position was found right
    static constexpr int kMostPositionSyncs = 4;
    int FPositionSyncs = 0;
    HWND FWnd = nullptr;
    std::unique_ptr<TX11StateWatch> FStateWatch;
};

}  // namespace vt
