#include "core/search/LocalZoneNames.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/model/LocaleData.h"

// The names are read from ICU's zone data where it lies, not through its
// TimeZoneNames: that keeps every name it was asked for in a cache for the rest of
// the process, a third of a megabyte once the search has asked for all zones.

namespace vt {

namespace {

constexpr const char* kZoneTree = U_ICUDATA_NAME "-zone";
// A name a locale blanks out rather than inherit from its parent.
constexpr std::u16string_view kNoInheritance = u"\u2205\u2205\u2205";

using TBundle = icu::LocalUResourceBundlePointer;

std::string Utf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::optional<std::string> IcuCanonicalZone(const std::string& zone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool known = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(zone), canonical, known, status);
    return U_SUCCESS(status) && known ? std::optional(Utf8(canonical)) : std::nullopt;
}

// The data's keys write a zone's slashes as colons: "America:Argentina:Salta".
std::string ZoneKey(std::string zone) {
    std::replace(zone.begin(), zone.end(), '/', ':');
    return zone;
}

// The city a zone's name gives where the data names none: "Port Moresby"; none for
// zones that name no city.
std::optional<std::string> CityOfZoneId(const std::string& zone) {
    const std::size_t slash = zone.rfind('/');
    if (zone.rfind("Etc/", 0) == 0 || zone.rfind("SystemV/", 0) == 0 ||
        slash == std::string::npos || slash == 0 || slash + 1 == zone.size()) {
        return std::nullopt;
    }
    std::string city = zone.substr(slash + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

// "2006-04-02 07:00", UTC, as the data writes when a zone joined or left a metazone.
std::optional<std::chrono::sys_seconds> ParseMoment(const char* text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    if (std::sscanf(text, "%d-%u-%u %d:%d", &year, &month, &day, &hour, &minute) != 5) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute);
}

std::string StringOf(UResourceBundle* item) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const UChar* text = ures_getString(item, &length, &status);
    return U_SUCCESS(status) ? Utf8(icu::UnicodeString(text, length)) : std::string();
}

// A table of ICU's data that is no locale's, at the `path` of keys; null if missing.
TBundle DataTable(const char* bundle, std::initializer_list<const char*> path) {
    UErrorCode status = U_ZERO_ERROR;
    TBundle table(ures_openDirect(nullptr, bundle, &status));
    for (const char* key : path) {
        table.adoptInstead(ures_getByKey(table.getAlias(), key, nullptr, &status));
    }
    return U_SUCCESS(status) ? std::move(table) : TBundle();
}

// The locale the data falls back to after `actual`: its stated parent ("en_GB" goes
// to "en_001", "zh_Hant" to the root), else the name less its last part.
std::string ParentLocale(const char* actual) {
    UErrorCode status = U_ZERO_ERROR;
    const TBundle bundle(ures_openDirect(kZoneTree, actual, &status));
    if (U_SUCCESS(status)) {
        TBundle parent(ures_getByKey(bundle.getAlias(), "%%Parent", nullptr, &status));
        if (U_SUCCESS(status)) {
            return StringOf(parent.getAlias());
        }
    }
    const std::string name(actual);
    const std::size_t cut = name.rfind('_');
    return cut == std::string::npos ? std::string("root") : name.substr(0, cut);
}

}  // namespace

struct TLocalZoneNames::Impl {
    icu::Locale locale;
    // CLDR's zones by their own names, and its other names of them ("Asia/Kolkata" is
    // "Asia/Calcutta" there).
    TBundle canonicalZones;
    TBundle zoneAliases;
    // Each locale's table of zone names, from the asked one's to the root's.
    std::vector<TBundle> zoneStrings;
    TBundle metazoneInfo;

    // A name of a zone or metazone ("ec" its exemplar city, "lg" its long generic name,
    // …) from the first locale that has it.
    std::optional<std::string> Name(const std::string& key, const char* kind) const {
        for (const TBundle& table : zoneStrings) {
            UErrorCode status = U_ZERO_ERROR;
            const TBundle names(ures_getByKey(table.getAlias(), key.c_str(), nullptr, &status));
            const TBundle name(ures_getByKey(names.getAlias(), kind, nullptr, &status));
            if (U_FAILURE(status)) {
                continue;
            }
            int32_t length = 0;
            const UChar* text = ures_getString(name.getAlias(), &length, &status);
            if (U_FAILURE(status) ||
                std::u16string_view(text, static_cast<std::size_t>(length)) == kNoInheritance) {
                return std::nullopt;
            }
            return Utf8(icu::UnicodeString(text, length));
        }
        return std::nullopt;
    }

    // The metazone ("Europe_Central") the zone belonged to at `at`.
    std::optional<std::string> Metazone(const std::string& zoneKey,
                                        std::chrono::sys_seconds at) const {
        UErrorCode status = U_ZERO_ERROR;
        const TBundle spans(
            ures_getByKey(metazoneInfo.getAlias(), zoneKey.c_str(), nullptr, &status));
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        for (int32_t i = 0; i < ures_getSize(spans.getAlias()); ++i) {
            const TBundle span(ures_getByIndex(spans.getAlias(), i, nullptr, &status));
            if (U_FAILURE(status)) {
                return std::nullopt;
            }
            // [metazone] for all time, or [metazone, from, to].
            const int32_t fields = std::min(ures_getSize(span.getAlias()), 3);
            std::string parts[3];
            for (int32_t field = 0; field < fields; ++field) {
                const TBundle part(ures_getByIndex(span.getAlias(), field, nullptr, &status));
                parts[field] = StringOf(part.getAlias());
            }
            const auto from = fields == 3 ? ParseMoment(parts[1].c_str()) : std::nullopt;
            const auto to = fields == 3 ? ParseMoment(parts[2].c_str()) : std::nullopt;
            if ((!from || *from <= at) && (!to || at < *to)) {
                return parts[0];
            }
        }
        return std::nullopt;
    }

    // The zone's own name of the kind, else its metazone's at `at`.
    std::optional<std::string> DisplayName(const std::string& zoneKey, const char* kind,
                                           std::chrono::sys_seconds at) const {
        if (std::optional<std::string> own = Name(zoneKey, kind)) {
            return own;
        }
        const std::optional<std::string> metazone = Metazone(zoneKey, at);
        return metazone ? Name("meta:" + *metazone, kind) : std::nullopt;
    }

    // The name CLDR files the zone under; none for a zone ICU does not know. Read from
    // the table where it can be: ICU's own lookup keeps each name asked for.
    std::optional<std::string> CanonicalZone(const std::string& zone) const {
        const std::string key = ZoneKey(zone);
        UErrorCode status = U_ZERO_ERROR;
        const TBundle own(ures_getByKey(canonicalZones.getAlias(), key.c_str(), nullptr, &status));
        if (U_SUCCESS(status)) {
            return zone;
        }
        status = U_ZERO_ERROR;
        const TBundle alias(ures_getByKey(zoneAliases.getAlias(), key.c_str(), nullptr, &status));
        if (U_SUCCESS(status)) {
            return StringOf(alias.getAlias());
        }
        return IcuCanonicalZone(zone);  // a link only the tz data knows, an old ID
    }

    std::optional<std::string> ExemplarCity(const std::string& canonical) const {
        std::optional<std::string> city = Name(ZoneKey(canonical), "ec");
        return city ? city : CityOfZoneId(canonical);
    }
};

TLocalZoneNames::TLocalZoneNames(const std::string& locale) : FImpl(std::make_unique<Impl>()) {
    const std::string base = LocaleBaseName(locale);
    FImpl->locale = icu::Locale::createFromName(base.c_str());
    UErrorCode status = U_ZERO_ERROR;
    TBundle bundle(ures_open(kZoneTree, FImpl->locale.getName(), &status));
    // Each step goes to the parent of the locale the names came from; the root ends it.
    for (int depth = 0; U_SUCCESS(status) && depth < 8; ++depth) {
        TBundle table(ures_getByKey(bundle.getAlias(), "zoneStrings", nullptr, &status));
        if (U_FAILURE(status)) {
            break;
        }
        const char* actual = ures_getLocaleByType(table.getAlias(), ULOC_ACTUAL_LOCALE, &status);
        const std::string found = U_SUCCESS(status) && actual ? actual : "root";
        FImpl->zoneStrings.push_back(std::move(table));
        if (found == "root") {
            break;
        }
        bundle.adoptInstead(ures_open(kZoneTree, ParentLocale(found.c_str()).c_str(), &status));
    }
    FImpl->canonicalZones = DataTable("keyTypeData", {"typeMap", "timezone"});
    FImpl->zoneAliases = DataTable("keyTypeData", {"typeAlias", "timezone"});
    FImpl->metazoneInfo = DataTable("metaZones", {"metazoneInfo"});
}

TLocalZoneNames::~TLocalZoneNames() = default;

std::vector<std::string> TLocalZoneNames::ZoneNames(const std::string& zone,
                                                    std::chrono::sys_seconds at) const {
    std::vector<std::string> found;
    const std::optional<std::string> canonical = FImpl->CanonicalZone(zone);
    if (FImpl->zoneStrings.empty() || !canonical) {
        return found;
    }
    if (std::optional<std::string> city = FImpl->ExemplarCity(*canonical)) {
        found.push_back(std::move(*city));
    }
    for (const char* kind : {"lg", "ls"}) {
        if (std::optional<std::string> name = FImpl->DisplayName(ZoneKey(*canonical), kind, at)) {
            found.push_back(std::move(*name));
        }
    }
    return found;
}

std::vector<std::string> TLocalZoneNames::Abbreviations(const std::string& zone,
                                                        std::chrono::sys_seconds at) const {
    std::vector<std::string> found;
    const std::optional<std::string> canonical = FImpl->CanonicalZone(zone);
    if (FImpl->zoneStrings.empty() || !canonical) {
        return found;
    }
    for (const char* kind : {"ss", "sd"}) {
        std::optional<std::string> name = FImpl->DisplayName(ZoneKey(*canonical), kind, at);
        if (name && !name->empty()) {
            found.push_back(std::move(*name));
        }
    }
    return found;
}

std::string TLocalZoneNames::CountryName(const std::string& code) const {
    const icu::Locale country("", code.c_str());
    icu::UnicodeString name;
    country.getDisplayCountry(FImpl->locale, name);
    // ICU answers an unknown code with the code itself.
    const std::string utf8 = Utf8(name);
    return utf8 == code ? std::string() : utf8;
}

std::string TLocalZoneNames::CityOf(const std::string& zone) const {
    const std::optional<std::string> canonical = FImpl->CanonicalZone(zone);
    std::optional<std::string> city;
    if (canonical && !FImpl->zoneStrings.empty()) {
        city = FImpl->ExemplarCity(*canonical);
    }
    return city && !city->empty() ? *city : CityInZoneName(zone);
}

}  // namespace vt
