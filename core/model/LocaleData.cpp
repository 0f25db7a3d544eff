/*
 * Works out the locale's name and turns its format strings into what the clock's formatter can
 * use. DatePictureFromStrftime walks a strftime format once and hands fields and literal text to a
 * PictureBuilder, which keeps the quotes balanced. DesignatorPlaceIn only compares positions, so
 * one routine serves strftime formats and CLDR patterns alike, given the spellings to look for.
 */
#include "core/model/LocaleData.h"

#include <algorithm>

namespace vt {

namespace {

// Folds an empty string into null, so a variable that is set but empty counts like an unset one.
const char* NonEmpty(const char* value) {
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Builds a picture from fields and literal text; letters are picture letters or may
// become some, so literal ones go in quotes, a run of them in one pair.
class PictureBuilder {
public:
    void Field(const char* letters) {
        // An open quote must end first, or the field's letters would be read as literal text.
        CloseQuote();
        FPicture += letters;
    }
    // Opens a quote at the first letter and closes it at the next character that is neither letter
    // nor apostrophe: "%d de %m" becomes "dd 'de' MM".
    void Literal(char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && !FQuoted) {
            FPicture += '\'';
            FQuoted = true;
        } else if (!letter && c != '\'' && FQuoted) {
            CloseQuote();
        }
        // An apostrophe is doubled whether or not a quote is open, since the picture reader takes
        // '' as one quote in both places.
        FPicture += c == '\'' ? "''" : std::string(1, c);
    }
    // Call this last: it closes a pending quote and moves the text out of the builder.
    std::string Take() {
        CloseQuote();
        return std::move(FPicture);
    }

private:
    void CloseQuote() {
        if (FQuoted) {
            FPicture += '\'';
            FQuoted = false;
        }
    }
    std::string FPicture;
    bool FQuoted = false;
};

}  // namespace

std::string TimeLocaleName(const char* lcAll, const char* lcTime, const char* lang) {
    for (const char* candidate : {lcAll, lcTime, lang}) {
        if (NonEmpty(candidate) != nullptr) {
            return candidate;
        }
    }
    return "C";
}

std::string DatePictureFromStrftime(std::string_view format) {
    PictureBuilder picture;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone % at the very end has no conversion after it and is kept as literal text.
        if (format[i] != '%' || i + 1 == format.size()) {
            picture.Literal(format[i]);
            continue;
        }
        char conversion = format[++i];
        // glibc's flags and alternatives (%_m, %Ey) do not change which field it is;
        // "-" drops the padding.
        bool unpadded = false;
        // The size check keeps the read inside the format: "%-" stops with '-' as its conversion,
        // which the switch then drops.
        while ((conversion == '-' || conversion == '_' || conversion == '0' || conversion == '^' ||
                conversion == '#' || conversion == 'E' || conversion == 'O') &&
               i + 1 < format.size()) {
            unpadded |= conversion == '-';
            conversion = format[++i];
        }
        switch (conversion) {
            case 'd':
                picture.Field(unpadded ? "d" : "dd");
                break;
            case 'e':
                // %e pads with a space, which no picture letter does, so the day goes unpadded.
                picture.Field("d");
                break;
            case 'm':
                picture.Field(unpadded ? "M" : "MM");
                break;
            case 'y':
                picture.Field("yy");
                break;
            case 'Y':
                picture.Field("yyyy");
                break;
            case 'b':
            case 'h':
                picture.Field("MMM");
                break;
            case 'B':
                picture.Field("MMMM");
                break;
            case 'a':
                picture.Field("ddd");
                break;
            case 'A':
                picture.Field("dddd");
                break;
            case 'D':
                picture.Field("MM/dd/yy");
                break;
            case 'F':
                picture.Field("yyyy-MM-dd");
                break;
            case 'n':
            case 't':
                picture.Literal(' ');
                break;
            case '%':
                picture.Literal('%');
                break;
            default:
                break;  // a field a date picture cannot show is left out
        }
    }
    return picture.Take();
}

std::string LocaleBaseName(std::string_view posixName) {
    // Without a '.' or '@' the search gives npos, and substr then keeps the whole name.
    return std::string(posixName.substr(0, posixName.find_first_of(".@")));
}

TDesignatorPlace DesignatorPlaceIn(std::string_view format,
                                   std::initializer_list<std::string_view> designator,
                                   std::initializer_list<std::string_view> hours) {
    auto first = [format](std::initializer_list<std::string_view> spellings) {
        std::size_t at = std::string_view::npos;
        for (const std::string_view spelling : spellings) {
            // npos is the largest size_t, so a spelling that is not found never wins the minimum.
            at = std::min(at, format.find(spelling));
        }
        return at;
    };
    const std::size_t mark = first(designator);
    const std::size_t hour = first(hours);
    if (mark == std::string_view::npos || hour == std::string_view::npos || mark > hour) {
        return TDesignatorPlace::After;
    }
    // In "a h:mm" the mark is at 0 and the hour at 2, so this is "a " and the place is
    // BeforeSpaced; "ah:mm" leaves just "a" and gives Before.
    const std::string_view between = format.substr(mark, hour - mark);
    // The no-break spaces take several bytes in UTF-8, so they are searched for as strings, not as
    // single characters.
    for (const std::string_view blank : {" ", "\u00a0", "\u202f"}) {
        if (between.find(blank) != std::string_view::npos) {
            return TDesignatorPlace::BeforeSpaced;
        }
    }
    return TDesignatorPlace::Before;
}

}  // namespace vt
