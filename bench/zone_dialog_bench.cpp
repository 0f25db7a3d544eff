// What finding a zone costs, over this system's whole catalogue and the table of places, on
// Qt's offscreen platform:
//   build/bench/zone_dialog_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
// First open: reading the database's tables and zone files, the places and ICU's
// names, and building the search. Open: what every later opening does (the names of
// now, the list filled, the zone selected). Filter: a keystroke, the list refilled and
// painted. After menu: the zone command as the user meets it, in a window on this
// system's database: the menu opened on an added clock (which starts building the
// search), a quarter second to pick the command, then the dialog's opening, timed up
// to its event loop; and the same picked at once.
#include <benchmark/benchmark.h>

#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "core/model/SystemClock.h"
#include "core/rules/ZoneCatalogue.h"
#include "core/search/ZoneSearchIndex.h"
#include "core/tzdb/ZoneFiles.h"
#include "forms/Main.h"
#include "forms/frmTZSelect.h"
#include "services/Places.h"

namespace {

const std::chrono::sys_seconds kNow = vt::NowUnixSeconds(vt::SystemTimeSource());

const vt::TZoneCatalogue& Catalogue() {
    static const vt::TZoneCatalogue catalogue =
        vt::ReadZoneCatalogue(vt::SystemZoneinfoDir(), kNow);
    return catalogue;
}

vt::TZoneSearch BuildSearch(bool withPlaces = true) {
    const std::vector<std::string> zones = vt::ZoneNames(Catalogue().zones);
    vt::TZoneSearchSources sources = vt::ReadZoneSearchSources(vt::SystemZoneinfoDir(), zones);
    if (withPlaces) {
        sources.places = vt::ReadPlaceTable();
    }
    vt::TZoneSearch search = vt::BuildZoneSearch(zones, sources, "de_DE", kNow);
    vt::SetZoneSearchNow(search, Catalogue().zones, kNow);
    return search;
}

std::vector<QString> DisplayNames() {
    std::vector<QString> names;
    for (const auto& zone : Catalogue().zones) {
        names.push_back(QString::fromStdString(zone->DisplayName));
    }
    return names;
}

void BM_ZoneDialogFirstOpen(benchmark::State& state) {
    for (auto _ : state) {
        vt::TZoneSearch search = BuildSearch();
        benchmark::DoNotOptimize(search.Rows());
    }
}
// Once, first in the process, as the user meets it: ICU's data not yet touched.
BENCHMARK(BM_ZoneDialogFirstOpen)
    ->Name("BM_ZoneDialogFirstOpen/cold")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoneDialogFirstOpen)->Unit(benchmark::kMillisecond);

void BM_ZoneDialogOpen(benchmark::State& state) {
    vt::TZoneSearch search = BuildSearch();
    for (auto _ : state) {
        vt::SetZoneSearchNow(search, Catalogue().zones, kNow);
        vt::TTZSelectDlg dialog(nullptr);
        dialog.SetZones(DisplayNames(), &search);
        dialog.OpenOn(static_cast<int>(search.Rows() / 2));
        dialog.TZListBox->viewport()->repaint();
    }
}
BENCHMARK(BM_ZoneDialogOpen)->Unit(benchmark::kMillisecond);

void BM_ZoneDialogFilter(benchmark::State& state, const char* typed) {
    vt::TZoneSearch search = BuildSearch();
    vt::TTZSelectDlg dialog(nullptr);
    dialog.SetZones(DisplayNames(), &search);
    dialog.show();
    const QString text = QString::fromUtf8(typed);
    int rows = 0;
    for (auto _ : state) {
        dialog.SearchEdit->setText(text);
        dialog.TZListBox->viewport()->repaint();
        state.PauseTiming();
        rows = dialog.TZListBox->count();
        dialog.SearchEdit->clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
// The menu of the clock added first, as a right click opens it (which starts building
// the search), closed again as the command is picked.
void OpenAndCloseTheMenuOnTheAddedClock(vt::TClockForm& form) {
    QWidget* clock = form.Row().Clocks().front();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, QPointF(5, 5), clock->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(clock, &click);
    }
    form.Popup->close();
}

void BM_ZoneDialogAfterMenu(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vtclock-zone-bench";
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        std::filesystem::remove(dir / "VtClock.cfg");
        vt::TClockFormSetup setup;
        setup.settingsPath = QString::fromStdString((dir / "VtClock.cfg").string());
        vt::TClockForm form(std::move(setup));
        form.AddItemClick(&form);
        OpenAndCloseTheMenuOnTheAddedClock(form);
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        std::chrono::steady_clock::time_point shown;
        QTimer::singleShot(0, [&shown] {
            shown = std::chrono::steady_clock::now();
            QApplication::activeModalWidget()->close();
        });
        const auto picked = std::chrono::steady_clock::now();
        form.SelectTZItemClick(&form);
        state.SetIterationTime(std::chrono::duration<double>(shown - picked).count());
    }
    std::filesystem::remove_all(dir);
}
// A quarter second to pick the command, as a hand does, and no time at all.
BENCHMARK(BM_ZoneDialogAfterMenu)
    ->Arg(250)
    ->Arg(0)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The process's own memory in use: what it wrote, not the program's pages it shares.
double PrivateMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("RssAnon:", 0) == 0) {
            return std::stod(line.substr(8)) / 1024.0;
        }
    }
    return 0;
}

// What the table of places adds while a dialog has it, and what stays once it is let go,
// over the dialogs of a session: each opening reads it again.
void BM_ZoneDialogPlacesMemory(benchmark::State& state) {
    vt::KeepHeapCompact();  // as the program does at start
    vt::TZoneSearch search = BuildSearch(false);
    vt::GiveBackFreedMemory();
    const double before = PrivateMiB();
    double open = 0;
    for (auto _ : state) {
        search.SetPlaces(vt::ReadPlaceTable());
        open = std::max(open, PrivateMiB() - before);
        search.SetPlaces(nullptr);
        vt::GiveBackFreedMemory();
    }
    state.counters["open_MiB"] = open;
    state.counters["closed_MiB"] = PrivateMiB() - before;
}
BENCHMARK(BM_ZoneDialogPlacesMemory)->Iterations(10)->Unit(benchmark::kMillisecond);

// The whole program's private memory over a session in German: the zone dialog opened
// from a clock's menu three times, a search typed, closed, half a second of the event
// loop after each. Each round's figures are over what the window held at rest before
// the first menu.
void BM_ZoneDialogSessionMemory(benchmark::State& state) {
    vt::KeepHeapCompact();  // as the program does at start
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "vtclock-memory-bench";
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir / "VtClock.cfg");
    vt::TClockFormSetup setup;
    setup.settingsPath = QString::fromStdString((dir / "VtClock.cfg").string());
    vt::TClockForm form(std::move(setup));
    form.show();
    form.AddItemClick(&form);
    const auto runEvents = [] {
        for (int i = 0; i < 50; ++i) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    runEvents();
    vt::GiveBackFreedMemory();
    const double idle = PrivateMiB();
    int round = 0;
    for (auto _ : state) {
        OpenAndCloseTheMenuOnTheAddedClock(form);
        double open = 0;
        QTimer::singleShot(0, [&open, idle] {
            auto* dialog = qobject_cast<vt::TTZSelectDlg*>(QApplication::activeModalWidget());
            const QString typed = QStringLiteral("portland oregon");
            for (qsizetype length = 1; length <= typed.size(); ++length) {
                dialog->SearchEdit->setText(typed.left(length));
                dialog->TZListBox->viewport()->repaint();
            }
            open = PrivateMiB() - idle;
            dialog->reject();
        });
        form.SelectTZItemClick(&form);
        runEvents();
        const std::string name = std::to_string(++round);
        state.counters["open" + name + "_MiB"] = open;
        state.counters["closed" + name + "_MiB"] = PrivateMiB() - idle;
    }
    state.counters["idle_MiB"] = idle;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ZoneDialogSessionMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// Everyday searches typed a letter at a time, in several languages and scripts: each
// keystroke's filter and repaint, as percentiles over all of them.
void BM_ZoneDialogKeystrokes(benchmark::State& state) {
    const char* const searches[] = {"new york", "nyc", "bombay", "st petersburg",
                                    "saint petersburg", "münchen", "muenchen", "mailand", "pékin",
                                    "neu-delhi", "holland", "bst", "cest", "utc+5:30", "北京",
                                    "大阪", "санкт-петербург", "пекин", "مكة", "london", "sydney",
                                    "são paulo", "ho chi minh", "reykjavik",
                                    // Codes, regions, countries in their own language, and a
                                    // region that narrows.
                                    "jfk", "lhr", "british columbia", "sicilia", "türkiye",
                                    "ελλάδα", "한국", "portland oregon", "valencia spain",
                                    // Misspelt: the last letters find little as typed, and names a
                                    // slip away are looked for.
                                    "torronto", "copenhagan", "jeruselem", "albuquerqe"};
    vt::TZoneSearch search = BuildSearch();
    vt::TTZSelectDlg dialog(nullptr);
    dialog.SetZones(DisplayNames(), &search);
    dialog.show();
    std::vector<double> keystrokes;
    for (auto _ : state) {
        for (const char* typed : searches) {
            const QString text = QString::fromUtf8(typed);
            for (qsizetype length = 1; length <= text.size(); ++length) {
                const auto start = std::chrono::steady_clock::now();
                dialog.SearchEdit->setText(text.left(length));
                dialog.TZListBox->viewport()->repaint();
                keystrokes.push_back(std::chrono::duration<double, std::milli>(
                                         std::chrono::steady_clock::now() - start)
                                         .count());
            }
            dialog.SearchEdit->clear();
        }
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    const auto percentile = [&](double p) {
        return keystrokes[static_cast<std::size_t>(p * static_cast<double>(keystrokes.size() - 1))];
    };
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    state.counters["p50_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = keystrokes.back();
}
BENCHMARK(BM_ZoneDialogKeystrokes)->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_ZoneDialogFilter, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoneDialogFilter, two_letters, "an")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoneDialogFilter, inside_words, "ing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoneDialogFilter, five_letters, "delhi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoneDialogFilter, cyrillic, "санкт")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoneDialogFilter, chinese, "京")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoneDialogFilter, narrowed, "portland oregon")->Unit(benchmark::kMillisecond);

}  // namespace
