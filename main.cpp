// vtclock: the world clock's main block.
#include <QtCore/QCommandLineParser>
#include <QtGui/QSessionManager>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <vector>

#include "app/EventLoop.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "app/Translations.h"
#include "components/WindowDrag.h"
#include "components/X11Window.h"
#include "core/model/SystemClock.h"
#include "core/rules/ZoneCatalogue.h"
#include "forms/Main.h"
#include "services/Places.h"
#include "services/SettingsLocation.h"

namespace {

// Qt cannot start without a display and aborts with a core dump; until the
// application object exists, its messages are held back and a fatal one ends the
// program with one line and an exit status.
std::vector<QString> heldMessages;
bool holdingMessages = true;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg && holdingMessages) {
        // The first warning says why ("could not connect to display :0"); the fatal
        // message only that no platform plugin would start.
        const QString reason = heldMessages.empty() ? message : heldMessages.front();
        std::fprintf(stderr, "vtclock: cannot open a display: %s\n",
                     qPrintable(reason.section(QLatin1Char('\n'), 0, 0)));
        std::fflush(stderr);
        _exit(1);
    }
    if (holdingMessages) {
        heldMessages.push_back(message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// On Wayland a client cannot keep itself above other windows; through XWayland it can.
void ChooseDisplayServer() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    if (!vt::InWaylandSession()) {
        return;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        std::fputs(
            "vtclock: running natively on Wayland; whether the clock stays on top is up "
            "to the compositor\n",
            stderr);
    }
}

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "A small desktop world clock. Clocks are added, set and removed from the menu "
        "that opens on a right click on a clock."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// Qt's own options, which the application object takes out of the command line: they are
// no error of the user's. Those that take a value take the next argument, or "=value".
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "geometry",
                                           "qwindowicon",
                                           "icon",
                                           "qwindowtitle",
                                           "title",
                                           "session",
                                           "display",
                                           "style",
                                           "stylesheet",
                                           "name",
                                           "visual",
                                           "ncols",
                                           "cmap",
                                           "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                "dograb",  "sync",        "testability"};

QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name = argument;
        while (name.startsWith(u'-')) {
            name.remove(0, 1);
        }
        if (i == 0 || name.size() == argument.size() || argument == u"--") {
            left << argument;
            continue;
        }
        const QString bare = name.section(u'=', 0, 0);
        const auto is = [&bare](const char* option) { return bare == QLatin1String(option); };
        if (std::any_of(std::begin(kQtFlags), std::end(kQtFlags), is)) {
            continue;
        }
        if (std::any_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), is)) {
            if (!name.contains(u'=')) {
                ++i;  // its value
            }
            continue;
        }
        left << argument;
    }
    return left;
}

// The command line is read before anything needs a display: --help, --help-all and
// --version answer, and an option the clock does not know or an argument it takes none
// of is an error, without a display, a window or the settings file.
void AnswerWithoutWindow(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    arguments = WithoutQtOptions(arguments);
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "vtclock: %s\n", qPrintable(parser.errorText()));
        std::exit(1);
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "vtclock: Unexpected argument '%s'.\n",
                     qPrintable(parser.positionalArguments().front()));
        std::exit(1);
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version"))) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("vtclock"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VTCLOCK_VERSION));
        parser.process(arguments);  // prints and exits
    }
}

// The window of the running copy, brought to the front for a second start.
void BringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    vt::RequestNetActiveWindow(window.windowHandle());
}

}  // namespace

int main(int argc, char** argv) {
    vt::KeepHeapCompact();
    AnswerWithoutWindow(argc, argv);
    ChooseDisplayServer();
    qInstallMessageHandler(StartupMessageHandler);
    const bool choseEventLoop = vt::PreferQtEventLoop();
    QApplication application(argc, argv);
    vt::InstallTranslations();
    if (choseEventLoop) {
        qunsetenv("QT_NO_GLIB");  // not handed on to programs the clock starts
    }
    // Reading the ~420 zone files takes a core for several milliseconds: it happens on
    // another thread while the window builds itself (fonts, menu, native window). It
    // starts only now, when the environment and the locale are set and stay so.
    std::future<vt::TZoneCatalogue> catalogue =
        std::async(std::launch::async, [now = vt::NowUnixSeconds(vt::SystemTimeSource())] {
            return vt::ReadSystemZoneCatalogue(now);
        });
    holdingMessages = false;
    for (const QString& message : heldMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }

    // The program's name in file paths and to the window manager; its title is what
    // the desktop's task list shows for the main window. (A display name would be
    // appended to every dialog's caption.)
    QApplication::setApplicationName(QStringLiteral("vtclock"));
    QApplication::setApplicationVersion(QStringLiteral(VTCLOCK_VERSION));

    // One copy per settings file: a second start brings the first to the front.
    vt::TSingleInstance instance(vt::DefaultSettingsPaths().write);
    if (instance.HandOver()) {
        return 0;
    }

    vt::TClockFormSetup setup;
    setup.catalogue = std::move(catalogue);
    vt::TClockForm form(std::move(setup));
    QObject::connect(&instance, &vt::TSingleInstance::RaiseRequested, &form,
                     [&form] { BringToFront(form); });
    // This copy was stopped long enough for a later start to take over: the copy now
    // running keeps the clocks, and this one hands over at its next save, or when its
    // save finds the file saved by the other.
    const auto handOverIfTakenOver = [&] {
        if (instance.TakenOver()) {
            form.LeaveToAnotherCopy();
            instance.RaiseRunningCopy();
        }
    };
    QObject::connect(&form, &vt::TClockForm::Saving, &form, handOverIfTakenOver);
    QObject::connect(&form, &vt::TClockForm::SettingsChangedElsewhere, &form, handOverIfTakenOver);
    form.setWindowTitle(QStringLiteral("Vantri.Clock"));
    vt::CloseOnTerminationSignals(form);
    // The end of the desktop session closes the window too.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.close(); });

    if (!instance.HasName()) {
        form.TellNotFoundByLaterStarts();
    }
    form.PlaceAtStart();
    form.show();
    return QApplication::exec();
}
