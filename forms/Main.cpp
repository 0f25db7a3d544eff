#include "forms/Main.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <utility>

#include "components/Shell.h"
#include "components/X11Window.h"
#include "forms/Application.h"
#include "forms/DialogText.h"
#include "forms/Fonts.h"
#include "forms/HomePage.h"
#include "forms/Placement.h"
#include "services/SettingsLocation.h"

// The pictures live in this static library's resources, which need registering once.
static void InitFormResources() {
    Q_INIT_RESOURCE(forms);
}

namespace vt {

bool PointInBounds(QPoint point, QRect bounds) {
    // QRect's right() and bottom() are one less than Left + Width and Top + Height.
    return bounds.left() <= point.x() && point.x() <= bounds.left() + bounds.width() &&
           bounds.top() <= point.y() && point.y() <= bounds.top() + bounds.height();
}

TClockForm::TClockForm(TClockFormSetup setup)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      FSetup(std::move(setup)),
      FZones(new TZoneService(this, *FSetup.environment.time)),
      FSaver(new TClockSaver(FSetup.settingsPath.isEmpty()
                                 ? DefaultSettingsPaths()
                                 : TSettingsPaths{FSetup.settingsPath, FSetup.settingsPath},
                             FSetup.steadyNow, this)),
      FTimeShift(new TTimeShift(this, *FSetup.environment.time)),
      FDrag(*this, FSetup.otherWindows, FSetup.compositorPlaces) {
    InitFormResources();
    setWindowIcon(QIcon(QStringLiteral(":/pictures/vtclock.png")));
    setFont(WindowFont());
    setFixedSize(104, 40);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/title.bmp")));
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1 = new QLabel(QStringLiteral("Vantri.Clock"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, 104, kTitleHeight);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(SerifFont(12, true));  // 9 points, bold
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The row of clocks keeps its order under a right-to-left language: the local
    // clock stays at the right end, which is where such a reader starts.
    setLayoutDirection(Qt::LeftToRight);
    CreatePopup();

    MainTimer = new TSecondTimer(this, *FSetup.environment.time);
    MainTimer->setObjectName(QStringLiteral("MainTimer"));
    connect(MainTimer, &TSecondTimer::Ticked, this, [this] { MainTimerTimer(MainTimer); });

    connect(FSaver, &TClockSaver::Due, this, [this] { SaveClocks(false); });
    connect(FSaver, &TClockSaver::Failed, this, [this](const QString& reason) {
        Tell(tr("The clocks could not be saved to %1.\n\n%2\n\nThey are kept while the "
                "clock runs, and saving is tried again at the next change.")
                 .arg(LeftToRight(SettingsPath()), reason));
    });
    connect(FTimeShift, &TTimeShift::Changed, this, &TClockForm::ShowShift);

    TopWin = new TTopMost(this);
    TopWin->setObjectName(QStringLiteral("TopWin"));
    connect(TopWin, &TTopMost::TopMostChanged, this, [this](bool topMost) {
        OnTop->setChecked(topMost);
        ClocksChanged();
    });
    setAccessibleName(QStringLiteral("Vantri.Clock"));
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { KeepOnScreen(); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { KeepOnScreen(); });
    for (QScreen* screen : QGuiApplication::screens()) {
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { KeepOnScreen(); });
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { KeepOnScreen(); });
    });

    Loaded();
}

TClockForm::~TClockForm() {
    // The clocks first: while a preview lasts they read the time shift's source.
    delete FRow;
}

void TClockForm::CreatePopup() {
    Popup = new QMenu(this);
    Popup->setLayoutDirection(QGuiApplication::layoutDirection());
    Popup->setObjectName(QStringLiteral("Popup"));
    // The search made for a zone dialog the user did not open goes again; the
    // dialog's command, if chosen, has taken it by the time this runs.
    connect(Popup, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!Popup->isVisible()) {
                FZones->DropUnusedSearch();
            }
        });
    });
    auto item = [this](const char* name, const QString& caption,
                       void (TClockForm::*handler)(QObject*)) {
        QAction* action = Popup->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, [this, action, handler] {
            // Qt ticks a checkable item before telling of it; the handler does the
            // flipping itself, as it would when called on its own.
            if (action->isCheckable()) {
                action->setChecked(!action->isChecked());
            }
            (this->*handler)(action);
        });
        return action;
    };
    auto separator = [this](const char* name) {
        QAction* action = Popup->addSeparator();
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    OnTop = item("OnTop", tr("AlwaysOn&Top"), &TClockForm::OnTopClick);
    OnTop->setCheckable(true);
    OnTop->setChecked(true);
    SelectTZItem = item("SelectTZItem", tr("&Select TimeZone"), &TClockForm::SelectTZItemClick);
    FormatItem = item("FormatItem", tr("Switch 12/24 hours format"), &TClockForm::FormatItemClick);
    ShowNamesItem = item("ShowNamesItem", tr("Show &names"), &TClockForm::ShowNamesItemClick);
    ShowNamesItem->setCheckable(true);
    CreateDesktopMenu();
    N2 = separator("N2");
    AddItem = item("AddItem", tr("&Add clock"), &TClockForm::AddItemClick);
    RemoveItem = item("RemoveItem", tr("&Remove clock"), &TClockForm::RemoveItemClick);
    MoveLeftItem = item("MoveLeftItem", tr("Move &left"), &TClockForm::MoveLeftItemClick);
    MoveRightItem = item("MoveRightItem", tr("Move r&ight"), &TClockForm::MoveRightItemClick);
    N1 = separator("N1");
    CloseItem = item("CloseItem", tr("&Close"), &TClockForm::CloseItemClick);
    N3 = separator("N3");
    AboutItem = item("AboutItem", tr("About ..."), &TClockForm::AboutItemClick);
    //: %1 is the maker's name.
    HalcItem =
        item("HalcItem", tr("Go To %1 Homepage").arg(NameInSentence(QStringLiteral("Halcyra"))),
             &TClockForm::HalcItemClick);
}

void TClockForm::Loaded() {
    TZoneSource& source = FSetup;  // the catalogue's part of the setup; the window keeps the rest
    if (!FZones->Read(std::move(source))) {
        Application::MessageBox(this, tr("Couldn't get TimeZone information"),
                                QStringLiteral("Qor ZavavErove"), Application::MB_ICONERROR);
        Application::Terminate();
    }
    MainTimer->Align();
    FRow = new TClockRow(this, *FZones, Popup, FSetup.environment);
    FRow->move(0, kTitleHeight);
    connect(FRow, &TClockRow::RightClicked, this,
            [this](TMyQorClock* clock) { ClockRightClick(clock); });
    connect(FRow, &TClockRow::MiddlePressed, FTimeShift, &TTimeShift::End);
    connect(FRow, &TClockRow::Resized, this, &TClockForm::FitToRow);
    connect(FRow, &TClockRow::Reordered, this, &TClockForm::ClocksChanged);
    connect(FZones, &TZoneService::RulesChanged, FRow, &TClockRow::TakeZoneRules);
    FitToRow();
    TopWin->SetTopMost(true);
    RestoreClocks();
}

void TClockForm::PlaceAtStart() {
    const std::optional<TWindowState> state = FSaver->ReadWindowState();
    if (!state) {
        CentreOnScreen(*this);
        FStarted = true;
        return;
    }
    if (!state->topMost) {
        OnTop->setChecked(false);
        TopWin->SetTopMost(false);
    }
    FRow->LocalClock()->AM_PM = state->localAmPm;
    FRow->LocalClock()->UpdateTime();
    FRow->SetNamesShown(state->showNames);
    ShowNamesItem->setChecked(state->showNames);
    if (state->allWorkspaces) {
        FAllWorkspaces = true;  // asked for when the window shows
        AllWorkspacesItem->setChecked(true);
    }
    if (state->snapToEdges) {
        FDrag.SetSnapping(true);
        SnapItem->setChecked(true);
    }
    if (state->opacityPercent != 100) {
        setWindowOpacity(state->opacityPercent / 100.0);
        for (QAction* choice : OpacityMenu->actions()) {
            choice->setChecked(choice->data().toInt() == state->opacityPercent);
        }
    }
    FitToRow();
    move(state->position);
    FStarted = true;
    KeepOnScreen();
}

void TClockForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (FStarted && isVisible()) {
        ClocksChanged();
    }
}

void TClockForm::SetClientWidth(int width) {
    // The user never resizes the window: its size is fixed at every change, which also
    // keeps the window manager from offering to resize or maximise it.
    setFixedSize(width, kTitleHeight + FRow->NeededSize().height());
}

void TClockForm::FitToRow() {
    SetClientWidth(FRow->NeededSize().width());
}

void TClockForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The title strip spans the window; the row fills it below the strip.
    Image1->setGeometry(0, 0, width(), kTitleHeight);
    Label1->setGeometry(0, 0, width(), kTitleHeight);
    if (FRow != nullptr) {
        FRow->resize(width(), height() - kTitleHeight);
    }
}

int TClockForm::HitTest(QPoint clientPoint) const {
    if (PointInBounds(Image1->mapFrom(this, clientPoint), Image1->geometry()) ||
        PointInBounds(Label1->mapFrom(this, clientPoint), Label1->geometry())) {
        return HTCAPTION;
    }
    return HTCLIENT;
}

void TClockForm::mousePressEvent(QMouseEvent* event) {
    // The title strip is the window's caption: a left press there drags the window.
    if (event->button() == Qt::MiddleButton) {
        FTimeShift->End();
        return;
    }
    if (event->button() == Qt::LeftButton && HitTest(event->position().toPoint()) == HTCAPTION) {
        FDrag.Start(event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void TClockForm::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        FDrag.End();  // a release that went elsewhere
    }
    if (!FDrag.Follow(event->globalPosition().toPoint())) {
        QWidget::mouseMoveEvent(event);
    }
}

void TClockForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && FDrag.Active()) {
        FDrag.End();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool TClockForm::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    // Only the title strip: a clock without an alias shows no tooltip, as ever.
    const auto* help = static_cast<QHelpEvent*>(event);
    if (HitTest(help->pos()) == HTCAPTION) {
        QToolTip::showText(help->globalPos(),
                           tr("Right-click a clock for the menu. Hold the left button on a "
                              "clock to see its date."),
                           this);
    } else {
        QToolTip::hideText();
    }
    return true;
}

void TClockForm::OnTopClick(QObject*) {
    OnTop->setChecked(!OnTop->isChecked());
    TopWin->SetTopMost(OnTop->isChecked());
    ClocksChanged();
}

void TClockForm::CloseItemClick(QObject*) {
    close();
}

void TClockForm::KeepOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (screen == nullptr) {
        screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    }
    if (screen == nullptr || !(isVisible() || FStarted)) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // A window too wide keeps its right end, the local clock, in view; one too tall (a
    // tiny screen) its top, the title strip to drag it by.
    const int x = StartWithin(frame.x(), frame.width(), area.x(), area.width(), origin.x(), ratio);
    const int y =
        std::max(StartWithin(frame.y(), frame.height(), area.y(), area.height(), origin.y(), ratio),
                 area.y());
    if (QPoint(x, y) != frame.topLeft()) {
        move(x, y);
    }
}

void TClockForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FAllWorkspaces) {
        RequestAllWorkspaces(windowHandle(), true);
    }
    if (!FUntold.empty()) {
        // Once the window is on the screen: a box is placed over its owner as it stands.
        QTimer::singleShot(0, this, [this] {
            for (const QString& text : std::exchange(FUntold, {})) {
                Tell(text);
            }
        });
    }
}

void TClockForm::closeEvent(QCloseEvent* event) {
    FormClose(this);
    event->accept();
}

void TClockForm::FormClose(QObject*) {
    SaveClocks(true);
    ReleaseClocks();
}

void TClockForm::ReleaseClocks() {
    FSaver->Cancel();
    FClosed = true;  // a late tick or save finds nothing to do
    FRow->Release();
}

void TClockForm::HalcItemClick(QObject*) {
    OpenWebAddress(this, QString::fromUtf8(kHomePage));
}

}  // namespace vt
