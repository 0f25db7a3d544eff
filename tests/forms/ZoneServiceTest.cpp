// The zone service's table of places: megabytes, held only while a zone dialog may want
// them.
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

// A menu closed without choosing the dialog: the places go once their reading ends,
// told by the reading itself, with nothing asking after them meanwhile.
TEST_F(ZoneService, PlacesReadForAMenuLeftUnusedGoWhenTheirReadingEnds) {
    service.PrepareSearch();
    service.DropUnusedPlaces();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service.HoldsPlaces(); }, 20000));
}

// The menu opened again before the reading ended: the places stay for its dialog.
TEST_F(ZoneService, PlacesWantedAgainBeforeTheirReadingEndsStay) {
    service.PrepareSearch();
    service.DropUnusedPlaces();
    service.PrepareSearch();
    // However long the reading runs (it ends within the wait here), the places stay.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !service.HoldsPlaces(); }, 3000));
    EXPECT_TRUE(service.Search().HasPlaces());
    service.ReleasePlaces();
    EXPECT_FALSE(service.HoldsPlaces());
}

}  // namespace
}  // namespace vt
