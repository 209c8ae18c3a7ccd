/*
 * Expands one integer conversion by hand and copies all other text, so stray percent signs in a
 * format never reach snprintf.
 */
#include "frame/FrameName.h"

#include <cstdio>

std::string FrameName::format(const char* format, int number) {
    std::string out;
    bool converted = false;
    for (const char* p = format; *p; ++p) {
        // After the first conversion a further percent sign is plain text.
        if (*p != '%' || converted) {
            out += *p;
            continue;
        }
        const char* q = p + 1;
        bool zeroPad = false;
        while (*q == '0') {
            zeroPad = true;
            ++q;
        }
        int width = 0;
        // Reading stops once width reaches 100, so it cannot exceed 999; in %003d the zeros are
        // skipped and width is 3.
        while (*q >= '0' && *q <= '9' && width < 100)
            width = width * 10 + (*q++ - '0');
        if (*q != 'd') {
            out += *p; // not a conversion we know: keep the text
            continue;
        }
        char digits[128];
        if (zeroPad)
            std::snprintf(digits, sizeof digits, "%0*d", width, number);
        else
            std::snprintf(digits, sizeof digits, "%*d", width, number);
        out += digits;
        converted = true;
        p = q;
    }
    return out;
}
