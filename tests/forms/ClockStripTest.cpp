/*
 * Adds, removes and right-clicks clocks, then checks the order, geometry, menu state and captions
 * that follow. Clocks() lists the added clocks oldest first, while the window shows them newest
 * first from the left with the local clock at the right end, so the tests check both orders. A
 * right click makes a clock current, and the remove and format commands act on that clock, so it
 * has to come before them.
 */
#include "FormFixture.h"

namespace vt {
namespace {

using ClockStrip = test::FormTest;

TEST_F(ClockStrip, NewestClockStandsAtTheLeftAndTheWindowGrows) {
    auto form = Start();
    // Taken before any clock is added, to show later that growth leaves the left edge in place.
    const int left = form->x();
    form->AddItemClick(form.get());
    form->AddItemClick(form.get());
    form->AddItemClick(form.get());
    ASSERT_EQ(form->Row().Clocks().size(), 3u);
    TMyQorClock* a = form->Row().Clocks()[0];
    TMyQorClock* b = form->Row().Clocks()[1];
    TMyQorClock* c = form->Row().Clocks()[2];
    EXPECT_EQ(Row(*form), (std::vector<TMyQorClock*>{c, b, a, form->Row().LocalClock()}));
    EXPECT_EQ(form->width(), 70 + 3 * 60);
    EXPECT_EQ(form->x(), left) << "the window grows on its right side";
    EXPECT_EQ(InWindow(c), QRect(0, 22, 60, 18));
    // Three added clocks of 60 push the local clock to x = 180, and the title strip above
    // stretches to 180 + 70 = 250.
    EXPECT_EQ(InWindow(form->Row().LocalClock()), QRect(180, 22, 70, 18));
    EXPECT_EQ(form->Label1->width(), 250);
    EXPECT_EQ(form->Image1->width(), 250);

    // A new clock: local time without seconds, 24-hour, from the main timer.
    EXPECT_EQ(a->Caption(), u"14:05");
    EXPECT_EQ(a->Hint, u"Local time");
    // With no timer of its own, an added clock depends on the main timer's handler to refresh its
    // caption.
    EXPECT_FALSE(a->UseTimer());
    EXPECT_TRUE(a->LocalTime);
    EXPECT_EQ(form->CurClock(), nullptr) << "adding does not make it current";
}

TEST_F(ClockStrip, RemovingTheMiddleClockClosesTheGap) {
    auto form = Start();
    for (int i = 0; i < 3; ++i) {
        form->AddItemClick(form.get());
    }
    TMyQorClock* a = form->Row().Clocks()[0];
    TMyQorClock* b = form->Row().Clocks()[1];
    TMyQorClock* c = form->Row().Clocks()[2];
    RightClick(*form, b);
    EXPECT_EQ(form->CurClock(), b);
    form->RemoveItem->trigger();
    EXPECT_EQ(form->Row().Clocks(), (TClockList{a, c}));
    EXPECT_EQ(Row(*form), (std::vector<TMyQorClock*>{c, a, form->Row().LocalClock()}));
    EXPECT_EQ(form->width(), 190);
    // Two clocks of 60 remain to its left, which with its own 70 gives the width of 190.
    EXPECT_EQ(form->Row().LocalClock()->x(), 120);
    // Removal has to clear the current clock, or the commands below would act on one no longer in
    // the list.
    EXPECT_EQ(form->CurClock(), nullptr);

    // With no current clock both commands do nothing.
    const bool amPm = c->AM_PM;
    form->RemoveItem->trigger();
    form->FormatItem->trigger();
    EXPECT_EQ(form->Row().Clocks().size(), 2u);
    EXPECT_EQ(c->AM_PM, amPm);
}

TEST_F(ClockStrip, TenClocksMake670) {
    auto form = Start();
    for (int i = 0; i < 10; ++i) {
        form->AddItemClick(form.get());
    }
    // 10 * 60 + 70.
    EXPECT_EQ(form->width(), 670);
}

TEST_F(ClockStrip, RightClickDecidesWhatTheMenuOffers) {
    auto form = Start();
    form->AddItemClick(form.get());
    TMyQorClock* added = form->Row().Clocks().front();

    RightClick(*form, form->Row().LocalClock());
    EXPECT_FALSE(form->SelectTZItem->isEnabled());
    EXPECT_FALSE(form->RemoveItem->isEnabled());
    EXPECT_TRUE(form->FormatItem->isEnabled());
    EXPECT_TRUE(form->AddItem->isEnabled());
    // Clocks() leaves out the local clock, so the count of 1 shows that the command does not take
    // the added clock in its place.
    form->RemoveItem->trigger();
    EXPECT_EQ(form->Row().Clocks().size(), 1u) << "the local clock cannot be removed";

    RightClick(*form, added);
    EXPECT_TRUE(form->SelectTZItem->isEnabled());
    EXPECT_TRUE(form->RemoveItem->isEnabled());
}

TEST_F(ClockStrip, TwelveHourSwitchWorksOnTheLocalClockToo) {
    auto form = Start();
    RightClick(*form, form->Row().LocalClock());
    form->FormatItem->trigger();
    // Hour 14 becomes 2 without a leading zero, the seconds stay, and the caption changes at once,
    // with no tick in between.
    EXPECT_EQ(form->Row().LocalClock()->Caption(), u"2:05:09 PM");
    form->FormatItem->trigger();
    EXPECT_EQ(form->Row().LocalClock()->Caption(), u"14:05:09");
}

TEST_F(ClockStrip, MainTimerRefreshesEveryAddedClock) {
    auto form = Start();
    form->AddItemClick(form.get());
    form->AddItemClick(form.get());
    clock.Advance(std::chrono::minutes(54));  // 14:59
    // Called by hand, so the test does not wait for a real tick: 14:05:09 plus 54 minutes is
    // 14:59:09, shown without seconds.
    form->MainTimerTimer(form->MainTimer);
    for (TMyQorClock* added : form->Row().Clocks()) {
        EXPECT_EQ(added->Caption(), u"14:59");
    }
}

}  // namespace
}  // namespace vt
