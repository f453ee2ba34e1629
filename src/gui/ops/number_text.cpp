#include "gui/ops/number_text.h"

bool IsAcceptedNumberText(const wxString& text)
{
    const bool negative = text.StartsWith(wxS("-"));
    // A lone sign passes, so that "-5" can be typed one key at a time.
    const size_t start = (negative || text.StartsWith(wxS("+"))) ? 1 : 0;
    long value = 0;
    for (size_t i = start; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c < wxS('0') || c > wxS('9'))
            return false;
        value = value * 10 + (c - wxS('0'));
        if (value > 9999 && !negative)
            return false;
        if (value > 9999)
            value = 9999;  // a negative value is never too large; capping keeps it from overflowing
    }
    return true;
}

wxString TrimToAcceptedNumber(wxString text)
{
    while (!IsAcceptedNumberText(text))
        text.RemoveLast();
    return text;
}
