// The mouse and layout vocabulary the clock's controls share with their owners; their
// events are Qt signals.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

namespace vt {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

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

// A parent whose choice to show hints its controls follow while their ParentShowHint
// is on.
class THintHost {
public:
    virtual bool ShowHint() const = 0;

protected:
    ~THintHost() = default;
};

}  // namespace vt
