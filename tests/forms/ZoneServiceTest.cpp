// The zone service's search and table of places: megabytes, held only while a zone
// dialog may want them.
#include <QtTest/QTest>

#include "services/ZoneService.h"
#include "tests/forms/FormFixture.h"

namespace vt {
namespace {

class ZoneService : public test::ClockEnvironmentTest {
protected:
    void SetUp() override {
        ClockEnvironmentTest::SetUp();
        TZoneSource source;
        source.zoneDatabase = [] {
            return std::make_unique<test::FakeRegistry>(test::ThreeZones());
        };
        ASSERT_TRUE(service.Read(std::move(source)));
    }

    TZoneService service{nullptr, clock};
};

// A menu closed without choosing the dialog: the search and the places go once their
// making ends, with nothing asking after them meanwhile.
TEST_F(ZoneService, SearchMadeForAMenuLeftUnusedGoesWhenItsMakingEnds) {
    service.PrepareSearch();
    service.DropUnusedSearch();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service.HoldsSearch(); }, 20000));
}

// The menu opened again before the making ended: the search stays for its dialog, and
// goes when the dialog closes.
TEST_F(ZoneService, SearchWantedAgainBeforeItsMakingEndsStaysUntilTheDialogCloses) {
    service.PrepareSearch();
    service.DropUnusedSearch();
    service.PrepareSearch();
    // However long the making runs (it ends within the wait here), the search stays.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !service.HoldsSearch(); }, 3000));
    EXPECT_TRUE(service.Search().HasPlaces());
    service.ReleaseSearch();
    EXPECT_FALSE(service.HoldsSearch());
    // The next dialog's search is made again, places and all.
    service.PrepareSearch();
    EXPECT_TRUE(service.Search().HasPlaces());
    EXPECT_EQ(service.Search().Rows(), service.Zones().size());
    service.ReleaseSearch();
}

}  // namespace
}  // namespace vt
