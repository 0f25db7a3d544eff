// A clock environment with a time and a locale the test controls.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtCore/QObject>

#include "components/ClockEnvironment.h"
#include "core/model/SystemClock.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ScopedOverride.h"

namespace vt::test {

// Clocks read `clock` (Wednesday 2026-07-01 12:05:09 UTC, 14:05:09 local) and `locale`.
class ClockEnvironmentTest : public testing::Test {
protected:
    void SetUp() override { locale.shortDatePicture = "dd.MM.yyyy"; }

    FakeClock clock;
    TLocaleData locale;

private:
    ScopedOverride<TTimeSource*> clockSeam{&SetClockTimeSource, &clock};
    ScopedOverride<const TLocaleData*> localeSeam{&SetClockLocale, &locale};
};

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    EventCounter(QObject* target, QEvent::Type type) : FType(type) {
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == FType;
        return false;
    }

private:
    QEvent::Type FType;
};

}  // namespace vt::test
