// The picture formatter: any picture, any date and time, any locale texts.
#include "FuzzInput.h"
#include "core/model/TimeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::TInput input(data, size);
    const auto time = input.Take<vt::SYSTEMTIME>();
    const auto flags = input.Take<vt::DWORD>();
    // One byte gives 0 to 255, so the size told to the formatters stays below the 256 characters
    // of `buffer`, and zero is tried too.
    const auto bufferSize = input.Take<std::uint8_t>();
    vt::TLocaleData locale;
    locale.amDesignator = input.TakeString();
    locale.pmDesignator = input.TakeString();
    locale.shortDatePicture = input.TakeString();
    locale.monthNames[0] = input.TakeString();
    locale.abbreviatedDayNames[3] = input.TakeString();
    const std::string picture = input.TakeString();
    // An empty picture can arrive in two ways: as an empty string when bit 2 of the flags is set,
    // as a null pointer when it is not.
    const bool usePicture = !picture.empty() || (flags & 2) != 0;
    char buffer[256];
    vt::GetTimeFormatA(locale, flags, time, usePicture ? picture.c_str() : nullptr, buffer,
                       bufferSize);
    // The date formatter gets the lowest flag bit alone, so 7 becomes 1 and 6 becomes 0.
    vt::GetDateFormatA(locale, flags & 1, time, usePicture ? picture.c_str() : nullptr, buffer,
                       bufferSize);
    return 0;
}
