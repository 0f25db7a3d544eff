// The event and layout vocabulary the clock's controls share with their owners.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtWidgets/QWidget>
#include <functional>

namespace vt {

// A handler bound to an object; it receives the component that fires the event.
using TNotifyEvent = std::function<void(QObject* Sender)>;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent = std::function<void(QObject* Sender, TMouseButton Button,
                                       Qt::KeyboardModifiers Shift, int X, int Y)>;

// How a control is placed in its parent: the parent lays its aligned children out.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A parent that lays out its aligned children; `aligning` is the control whose Align
// was just set (it goes first in its row), or nullptr when the parent itself changed.
class TAlignHost {
public:
    virtual void AlignControls(QWidget* aligning) = 0;

protected:
    ~TAlignHost() = default;
};

}  // namespace vt
