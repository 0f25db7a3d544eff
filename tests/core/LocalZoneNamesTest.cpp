// The zone names read from ICU's data where it lies must be those ICU's own
// TimeZoneNames gives, locale fallback, metazones over time and blanked names included.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>

#include <memory>

#include "core/search/LocalZoneNames.h"

namespace vt {
namespace {

using namespace std::chrono;

std::string Utf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::vector<std::string> AllZones() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createEnumeration(status));
    std::vector<std::string> zones;
    while (const icu::UnicodeString* id = ids->snext(status)) {
        zones.push_back(Utf8(*id));
    }
    return zones;
}

// What the program asks for, as ICU's formatter answers it.
struct TIcuAnswer {
    std::vector<std::string> names;
    std::vector<std::string> abbreviations;
};

TIcuAnswer AskIcu(const icu::TimeZoneNames& icuNames, const std::string& zone, sys_seconds at) {
    TIcuAnswer answer;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool known = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(zone), canonical, known, status);
    if (U_FAILURE(status) || !known) {
        return answer;
    }
    const auto date =
        static_cast<UDate>(duration_cast<milliseconds>(at.time_since_epoch()).count());
    icu::UnicodeString name;
    if (!icuNames.getExemplarLocationName(canonical, name).isBogus()) {
        answer.names.push_back(Utf8(name));
    }
    for (const UTimeZoneNameType type : {UTZNM_LONG_GENERIC, UTZNM_LONG_STANDARD}) {
        if (!icuNames.getDisplayName(canonical, type, date, name.remove()).isBogus()) {
            answer.names.push_back(Utf8(name));
        }
    }
    for (const UTimeZoneNameType type : {UTZNM_SHORT_STANDARD, UTZNM_SHORT_DAYLIGHT}) {
        if (!icuNames.getDisplayName(canonical, type, date, name.remove()).isBogus() &&
            !name.isEmpty()) {
            answer.abbreviations.push_back(Utf8(name));
        }
    }
    return answer;
}

TEST(LocalZoneNames, AreIcusOwnForEveryZoneInManyLocales) {
    // Regional locales whose data falls back to a stated parent (en_IN to en_001,
    // es_MX to es_419), to another script's (zh_TW to zh_Hant, whose parent is the
    // root), or that blank names out; the moments span metazone changes (Indiana's).
    const char* const locales[] = {"en",    "en_GB", "en_IN", "en_AU", "de_DE", "de_CH",
                                   "es_MX", "fr_CA", "pt_BR", "pt_PT", "ja",    "zh_CN",
                                   "zh_TW", "zh_HK", "ar_EG", "ru",    "nb_NO", "sr_Latn",
                                   "th",    "ko",    "he",    "hi"};
    const sys_seconds moments[] = {sys_days(1985y / 6 / 1) + 0s, sys_days(2000y / 1 / 1) + 0s,
                                   sys_days(2030y / 7 / 1) + 0s};
    const std::vector<std::string> zones = AllZones();
    ASSERT_GT(zones.size(), 400u);
    for (const char* locale : locales) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::TimeZoneNames> icuNames(
            icu::TimeZoneNames::createInstance(icu::Locale(locale), status));
        ASSERT_TRUE(U_SUCCESS(status));
        const TLocalZoneNames ours(locale);
        for (const std::string& zone : zones) {
            for (const sys_seconds at : moments) {
                const TIcuAnswer icu = AskIcu(*icuNames, zone, at);
                ASSERT_EQ(ours.ZoneNames(zone, at), icu.names) << locale << ' ' << zone;
                ASSERT_EQ(ours.Abbreviations(zone, at), icu.abbreviations) << locale << ' ' << zone;
            }
        }
    }
}

TEST(LocalZoneNames, CityIsTheLanguagesOrTheZoneNamesOwn) {
    const struct {
        const char* locale;
        const char* zone;
        const char* city;
    } cases[] = {
        {"ja", "Asia/Tokyo", "東京"},
        {"de_DE", "Europe/Vienna", "Wien"},
        {"en", "America/Argentina/Buenos_Aires", "Buenos Aires"},
        {"zh_TW", "Asia/Calcutta", "加爾各答"},       // a link, named as its zone
        {"en", "Mars/Olympus_Mons", "Olympus Mons"},  // unknown to ICU
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TLocalZoneNames(c.locale).CityOf(c.zone), c.city) << c.locale << ' ' << c.zone;
    }
}

}  // namespace
}  // namespace vt
