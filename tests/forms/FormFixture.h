// A main window on an injected zone catalogue, clock and settings folder.
#pragma once

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/TziValue.h"
#include "forms/Application.h"
#include "forms/Main.h"
#include "forms/frmTZSelect.h"
#include "tests/support/ClockFixture.h"
#include "tests/support/FakeRegistry.h"
#include "tests/support/ScopedOverride.h"
#include "tests/support/TempDir.h"

namespace vt::test {

inline std::vector<BYTE> TziOfBias(LONG bias) {
    TIME_ZONE_INFORMATION tzi{};
    tzi.Bias = bias;
    const TTziValue value = PackTziValue(tzi);
    return {value.begin(), value.end()};
}

// Zones 0, 1, 2: UTC+1, UTC-5, UTC+9, none with daylight saving.
inline FakeRegistry ThreeZones() {
    FakeRegistry registry;
    registry.zones = {{"Zone/Plus1", Text("(UTC+01:00) Zone/Plus1"), TziOfBias(-60)},
                      {"Zone/Minus5", Text("(UTC-05:00) Zone/Minus5"), TziOfBias(300)},
                      {"Zone/Plus9", Text("(UTC+09:00) Zone/Plus9"), TziOfBias(-540)}};
    return registry;
}

// Opens a modal dialog with `open` and lets `act` work on it while it runs; `act` must
// end it. Fails the test when the dialog is still open after `act`.
template <typename Dialog>
inline void WithModal(const std::function<void()>& open, const std::function<void(Dialog&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = dynamic_cast<Dialog*>(modal);
        if (dialog == nullptr) {
            // Another window is modal: closed, or the test would wait on it for ever.
            ADD_FAILURE() << "not the dialog expected";
            if (modal != nullptr) {
                modal->close();
            }
            return;
        }
        acted = true;
        act(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->done(0);
        }
    });
    open();
    EXPECT_TRUE(acted);
}

class FormTest : public ClockEnvironmentTest {
protected:
    std::unique_ptr<TClockForm> Start(FakeRegistry registry = ThreeZones()) {
        TClockFormSetup setup;
        setup.zoneDatabase = [registry] { return std::make_unique<FakeRegistry>(registry); };
        setup.settingsPath = QString::fromStdString(SettingsPath());
        setup.systemZone = [this] { return systemZone; };
        setup.steadyNow = [this] { return steadyNow; };
        setup.environment = Environment();
        setup.otherWindows = [this](const QWindow*) { return otherWindows; };
        setup.compositorPlaces = false;
        auto form = std::make_unique<TClockForm>(std::move(setup));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // The frames of the other windows on the desktop, as a drag finds them.
    std::vector<QRect> otherWindows;

    // A window on a real tz database, whose rules it refreshes as it runs.
    std::unique_ptr<TClockForm> StartOn(const std::string& zoneinfoDir) {
        TClockFormSetup setup;
        setup.zoneinfoDir = zoneinfoDir;
        setup.settingsPath = QString::fromStdString(SettingsPath());
        setup.systemZone = [this] { return systemZone; };
        setup.steadyNow = [this] { return steadyNow; };
        setup.environment = Environment();
        auto form = std::make_unique<TClockForm>(std::move(setup));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    std::string SettingsPath() const { return dir + "/VtClock.cfg"; }
    // The settings file's bytes, or those of its side file with `suffix`.
    std::string FileBytes(const std::string& suffix = "") const {
        return test::FileBytes(SettingsPath() + suffix);
    }

    static void RightClick(TClockForm& form, TMyQorClock* clock) {
        QTest::mouseClick(clock, Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_TRUE(form.Popup->isVisible());
        form.Popup->close();
    }

    // Gives the clock a zone and an alias as the user does, through the dialog.
    static void ChooseZone(TClockForm& form, TMyQorClock* clock, int row, const QString& alias) {
        RightClick(form, clock);
        test::WithModal<TTZSelectDlg>([&] { form.SelectTZItem->trigger(); },
                                      [&](TTZSelectDlg& dialog) {
                                          dialog.SetItemIndex(row);
                                          dialog.AliasEdit->setText(alias);
                                          dialog.OKBtn->click();
                                      });
    }

    // The catalogue row of the zone named `name`.
    static int RowOf(const TClockForm& form, const std::string& name) {
        const TTimeZoneList& zones = form.TimeZones();
        for (std::size_t row = 0; row < zones.size(); ++row) {
            if (zones[row]->KeyName == name) {
                return static_cast<int>(row);
            }
        }
        ADD_FAILURE() << name << " is not in the catalogue";
        return 0;
    }

    // The window's clocks.
    static std::vector<TMyQorClock*> ClocksOf(const QWidget& form) {
        const QList<TMyQorClock*> clocks = form.findChildren<TMyQorClock*>();
        return {clocks.begin(), clocks.end()};
    }

    // Where the widget stands in its window.
    static QRect InWindow(const QWidget* widget) {
        return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
    }

    // The clocks from left to right.
    static std::vector<TMyQorClock*> Row(const TClockForm& form) {
        std::vector<TMyQorClock*> row = ClocksOf(form);
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        return row;
    }

    TTempDir temp{"vtclock-form"};
    std::string dir = temp.Path();
    std::vector<std::string> messages;
    std::string systemZone = "Not/Listed";  // what the system says its zone is
    // The time saves are spaced by: it stands still unless a test moves it.
    std::chrono::steady_clock::time_point steadyNow{};

private:
    // Message boxes are recorded, never shown.
    test::ScopedOverride<Application::TMessageBoxHook> messageBoxes{
        &Application::SetMessageBoxHook,
        [this](const QString& text, const QString& caption, unsigned flags) {
            messages.push_back((caption + u'|' + text).toStdString());
            EXPECT_TRUE(flags == Application::MB_ICONERROR || flags == Application::MB_ICONWARNING);
        }};
};

}  // namespace vt::test
