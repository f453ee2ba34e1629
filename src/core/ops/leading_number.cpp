/*
 * Parses the sign and digits by hand, accumulating in a long long so that passing INT_MAX is
 * caught after each digit.
 */
#include "core/ops/leading_number.h"

#include <climits>

int LeadingNumber(const wxString& text)
{
    auto it = text.begin();
    while (it != text.end() && (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\v' || *it == '\f'))
        ++it;
    bool negative = false;
    if (it != text.end() && (*it == '+' || *it == '-'))
    {
        negative = *it == '-';
        ++it;
    }
    long long value = 0;
    for (; it != text.end() && *it >= '0' && *it <= '9'; ++it)
    {
        value = value * 10 + ((*it).GetValue() - '0');
        // Clamping starts as soon as the value passes INT_MAX. So "-2147483648" also returns
        // INT_MIN, because 2147483648 is above INT_MAX.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}
