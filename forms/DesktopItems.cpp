// The "Desktop" submenu: how the clock sits on the desktop. Each choice is off at
// first; starting at login is the entry the desktop reads, the others are kept with the
// window's state.
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtGui/QActionGroup>
#include <QtGui/QWindow>

#include "components/X11Window.h"
#include "forms/DialogText.h"
#include "forms/Main.h"
#include "services/Autostart.h"

namespace vt {

void TClockForm::CreateDesktopMenu() {
    DesktopMenu = Popup->addMenu(tr("&Desktop"));
    DesktopMenu->setObjectName(QStringLiteral("DesktopMenu"));
    DesktopMenu->setLayoutDirection(Popup->layoutDirection());
    StartAtLoginItem = DesktopMenu->addAction(tr("Start at &login"));
    StartAtLoginItem->setObjectName(QStringLiteral("StartAtLoginItem"));
    StartAtLoginItem->setCheckable(true);
    connect(StartAtLoginItem, &QAction::triggered, this, [this](bool checked) {
        if (!SetAutostart(checked)) {
            Tell(tr("The entry that starts %1 at login could not be written or removed: %2")
                     .arg(NameInSentence(QStringLiteral("Vantri.Clock")),
                          LeftToRight(QDir::toNativeSeparators(AutostartPath()))));
        }
        StartAtLoginItem->setChecked(AutostartEnabled());
    });
    // Whether the entry is there, as the user may have removed it by hand.
    connect(DesktopMenu, &QMenu::aboutToShow, this,
            [this] { StartAtLoginItem->setChecked(AutostartEnabled()); });
    AllWorkspacesItem = DesktopMenu->addAction(tr("Show on all &workspaces"));
    AllWorkspacesItem->setObjectName(QStringLiteral("AllWorkspacesItem"));
    AllWorkspacesItem->setCheckable(true);
    connect(AllWorkspacesItem, &QAction::triggered, this,
            [this](bool checked) { SetAllWorkspaces(checked); });
    SnapItem = DesktopMenu->addAction(tr("&Snap to edges"));
    SnapItem->setObjectName(QStringLiteral("SnapItem"));
    SnapItem->setCheckable(true);
    connect(SnapItem, &QAction::triggered, this, [this](bool checked) { SetSnapping(checked); });

    OpacityMenu = DesktopMenu->addMenu(tr("&Opacity"));
    OpacityMenu->setObjectName(QStringLiteral("OpacityMenu"));
    auto* group = new QActionGroup(OpacityMenu);
    for (const int percent : kOpacities) {
        //: A choice of the window's opacity: %1 is a number of percent, such as 85.
        QAction* choice = OpacityMenu->addAction(tr("%1 %").arg(locale().toString(percent)));
        choice->setCheckable(true);
        choice->setChecked(percent == 100);
        choice->setData(percent);
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, percent] { SetOpacity(percent); });
    }
}

void TClockForm::SetAllWorkspaces(bool all) {
    FAllWorkspaces = all;
    AllWorkspacesItem->setChecked(all);
    if (windowHandle() != nullptr) {
        RequestAllWorkspaces(windowHandle(), all);
    }
    ClocksChanged();
}

void TClockForm::SetSnapping(bool snap) {
    FDrag.SetSnapping(snap);
    SnapItem->setChecked(snap);
    ClocksChanged();
}

void TClockForm::SetOpacity(int percent) {
    setWindowOpacity(percent / 100.0);
    for (QAction* choice : OpacityMenu->actions()) {
        choice->setChecked(choice->data().toInt() == percent);
    }
    ClocksChanged();
}

int TClockForm::OpacityPercent() const {
    for (const QAction* choice : OpacityMenu->actions()) {
        if (choice->isChecked()) {
            return choice->data().toInt();
        }
    }
    return 100;
}

}  // namespace vt
