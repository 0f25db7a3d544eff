// What ICU calls zones and countries in a language: "Tokio" and "Japanische
// Normalzeit" for Asia/Tokyo in German, "Vereinigtes Königreich" for GB.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/search/ZoneCity.h"

namespace vt {

class TLocalZoneNames {
public:
    // `locale` as the system names it: "de_DE", "pt_BR.UTF-8", "en".
    explicit TLocalZoneNames(const std::string& locale);
    ~TLocalZoneNames();
    TLocalZoneNames(const TLocalZoneNames&) = delete;
    TLocalZoneNames& operator=(const TLocalZoneNames&) = delete;

    // The zone's exemplar city and its long names at `at`; none for a zone ICU does
    // not know.
    std::vector<std::string> ZoneNames(const std::string& zone, std::chrono::sys_seconds at) const;
    // What the language abbreviates the zone's time to at `at`, in either season, where
    // it has a word of its own ("MEZ" and "MESZ" in German); none elsewhere.
    std::vector<std::string> Abbreviations(const std::string& zone,
                                           std::chrono::sys_seconds at) const;
    // The country of an ISO 3166 code; empty when ICU has no name for it.
    std::string CountryName(const std::string& code) const;
    // The place the zone is named after, as the language writes it ("東京" for
    // Asia/Tokyo in Japanese); else the zone name's last part, its underscores spaces
    // ("Buenos Aires").
    std::string CityOf(const std::string& zone) const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
};

}  // namespace vt
