// A clock environment with a time and a locale the test controls.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtCore/QObject>

#include "components/ClockEnvironment.h"
#include "core/model/SystemClock.h"
#include "tests/support/FakeClock.h"

namespace vt::test {

// A time (Wednesday 2026-07-01 12:05:09 UTC, 14:05:09 local) and a locale for the
// clocks a test makes: each is handed `Environment()`.
class ClockEnvironmentTest : public testing::Test {
protected:
    void SetUp() override { locale.shortDatePicture = "dd.MM.yyyy"; }

    TClockEnvironment Environment() { return {&clock, &locale}; }

    FakeClock clock;
    TLocaleData locale;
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
