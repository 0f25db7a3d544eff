#include "core/search/LocalZoneNames.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <optional>

#include "core/model/LocaleData.h"

namespace vt {

namespace {

std::string Utf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::optional<icu::UnicodeString> CanonicalZone(const std::string& zone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool known = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(zone), canonical, known, status);
    return U_SUCCESS(status) && known ? std::optional(canonical) : std::nullopt;
}

UDate IcuDate(std::chrono::sys_seconds at) {
    // ICU counts milliseconds.
    return static_cast<UDate>(std::chrono::milliseconds(at.time_since_epoch()).count());
}

}  // namespace

struct TLocalZoneNames::Impl {
    icu::Locale locale;
    std::unique_ptr<icu::TimeZoneNames> names;
};

TLocalZoneNames::TLocalZoneNames(const std::string& locale) : FImpl(std::make_unique<Impl>()) {
    FImpl->locale = icu::Locale::createFromName(LocaleBaseName(locale).c_str());
    UErrorCode status = U_ZERO_ERROR;
    FImpl->names.reset(icu::TimeZoneNames::createInstance(FImpl->locale, status));
    if (U_FAILURE(status)) {
        FImpl->names.reset();
    }
}

TLocalZoneNames::~TLocalZoneNames() = default;

std::vector<std::string> TLocalZoneNames::ZoneNames(const std::string& zone,
                                                    std::chrono::sys_seconds at) const {
    std::vector<std::string> found;
    const std::optional<icu::UnicodeString> canonical = CanonicalZone(zone);
    if (!FImpl->names || !canonical) {
        return found;
    }
    icu::UnicodeString name;
    if (!FImpl->names->getExemplarLocationName(*canonical, name).isBogus()) {
        found.push_back(Utf8(name));
    }
    for (const UTimeZoneNameType type : {UTZNM_LONG_GENERIC, UTZNM_LONG_STANDARD}) {
        name.remove();
        if (!FImpl->names->getDisplayName(*canonical, type, IcuDate(at), name).isBogus()) {
            found.push_back(Utf8(name));
        }
    }
    return found;
}

std::vector<std::string> TLocalZoneNames::Abbreviations(const std::string& zone,
                                                        std::chrono::sys_seconds at) const {
    std::vector<std::string> found;
    const std::optional<icu::UnicodeString> canonical = CanonicalZone(zone);
    if (!FImpl->names || !canonical) {
        return found;
    }
    for (const UTimeZoneNameType type : {UTZNM_SHORT_STANDARD, UTZNM_SHORT_DAYLIGHT}) {
        icu::UnicodeString name;
        if (!FImpl->names->getDisplayName(*canonical, type, IcuDate(at), name).isBogus() &&
            !name.isEmpty()) {
            found.push_back(Utf8(name));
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
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool known = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(zone), canonical, known, status);
    icu::UnicodeString name;
    if (FImpl->names && U_SUCCESS(status) && known &&
        !FImpl->names->getExemplarLocationName(canonical, name).isBogus() && !name.isEmpty()) {
        return Utf8(name);
    }
    return CityInZoneName(zone);
}

}  // namespace vt
