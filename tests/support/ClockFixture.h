// A clock environment with a time and a locale the test controls.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtCore/QObject>

#include "components/ClockEnvironment.h"
#include "core/SystemClock.h"

namespace vt::test {

class ManualClock final : public TTimeSource {
public:
    SYSTEMTIME local{2026, 7, 3, 1, 14, 5, 9, 0};  // Wednesday 2026-07-01 14:05:09
    SYSTEMTIME utc{2026, 7, 3, 1, 12, 5, 9, 0};
    SYSTEMTIME GetLocalTime() override { return local; }
    SYSTEMTIME GetSystemTime() override { return utc; }
};

class ClockEnvironmentTest : public testing::Test {
protected:
    void SetUp() override {
        locale.shortDatePicture = "dd.MM.yyyy";
        SetClockTimeSource(&clock);
        SetClockLocale(&locale);
    }
    void TearDown() override {
        SetClockTimeSource(nullptr);
        SetClockLocale(nullptr);
    }
    ManualClock clock;
    TLocaleData locale;
};

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    EventCounter(QObject* target, QEvent::Type type) : type_(type) {
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
};

}  // namespace vt::test
