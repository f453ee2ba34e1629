#include "core/ops/name_words.h"

#include <wx/log.h>
#include <wx/regex.h>

wxString BaseNameOf(const wxString& fileName)
{
    const size_t dot = fileName.find_last_of(wxUniChar('.'));
    return dot == wxString::npos ? fileName : fileName.substr(0, dot);
}

wxString SeparatorPattern(const wxString& separatorsText)
{
    wxString escaped = separatorsText;
    // The backslash first, so that the backslashes added for the others stay single.
    for (const wxChar* special :
         {wxS("\\"), wxS("("), wxS(")"), wxS("["), wxS("]"), wxS("{"), wxS("}"), wxS("."), wxS("*"), wxS("+")})
        escaped.Replace(special, wxString(wxS("\\")) + special);

    wxString pattern;
    size_t start = 0;
    while (start <= escaped.length())
    {
        size_t colon = escaped.find(wxUniChar(':'), start);
        if (colon == wxString::npos)
            colon = escaped.length();
        if (colon > start)
        {
            if (!pattern.empty())
                pattern += wxS("|");
            pattern += wxS("(") + escaped.substr(start, colon - start) + wxS(")");
        }
        start = colon + 1;
    }
    return pattern;
}

NameSplitter::NameSplitter(const wxString& separatorPattern)
{
    if (separatorPattern.empty())
        return;
    auto compiled = std::make_unique<wxRegEx>();
    // A pattern the user's text makes invalid separates nothing; wx would show its error.
    wxLogNull quiet;
    if (compiled->Compile(separatorPattern))
        m_separator = std::move(compiled);
}

NameSplitter::~NameSplitter() = default;

std::vector<wxString> NameSplitter::Words(const wxString& baseName) const
{
    std::vector<wxString> words;
    size_t pieceStart = 0;
    if (m_separator)
    {
        // Matched piece by piece rather than with wxRegEx::Replace, which never ends on a
        // match of no characters ("a?" as a separator).
        const wxString::const_iterator begin = baseName.begin();
        size_t from = 0;
        while (from < baseName.length())
        {
            const wxString rest(begin + from, baseName.end());
            // "^" anchors at the start of the name only, not at the start of each rest.
            if (!m_separator->Matches(rest, from > 0 ? wxRE_NOTBOL : 0))
                break;
            size_t matchStart = 0;
            size_t matchLength = 0;
            m_separator->GetMatch(&matchStart, &matchLength);
            if (matchLength == 0)
            {
                from += matchStart + 1;
                continue;
            }
            const size_t cut = from + matchStart;
            if (cut > pieceStart)
                words.push_back(baseName.substr(pieceStart, cut - pieceStart));
            pieceStart = cut + matchLength;
            from = pieceStart;
        }
    }
    words.push_back(baseName.substr(pieceStart));
    return words;
}

namespace
{
// "%1" to "%99", at index 1 to 99: made once, not for every template of every file.
const std::vector<wxString>& WordTokens()
{
    static const std::vector<wxString> tokens = [] {
        std::vector<wxString> made(100);
        for (int k = 1; k <= 99; ++k)
            made[size_t(k)] = wxString::Format(wxS("%%%d"), k);
        return made;
    }();
    return tokens;
}

int DigitAt(const wxString& text, size_t at)
{
    if (at >= text.length())
        return -1;
    const wxUniChar c = text[at];
    return c >= wxUniChar('0') && c <= wxUniChar('9') ? int(c.GetValue() - '0') : -1;
}

// The highest k, at most `limit`, whose token "%k" the text holds; 0 when none. A token is a
// percent sign and the digits of k, which never start with 0.
size_t HighestTokenIn(const wxString& text, size_t limit)
{
    size_t highest = 0;
    for (size_t at = text.find(wxUniChar('%')); at != wxString::npos; at = text.find(wxUniChar('%'), at + 1))
    {
        const int first = DigitAt(text, at + 1);
        if (first <= 0)
            continue;
        const int second = DigitAt(text, at + 2);
        for (const int k : {first, second < 0 ? 0 : first * 10 + second})
            if (size_t(k) <= limit && size_t(k) > highest)
                highest = size_t(k);
    }
    return highest;
}
}  // namespace

wxString FillWordTokens(const wxString& templateText, const std::vector<wxString>& words)
{
    // As replacing "%99" down to "%1" in turn would, with only the tokens the text holds: a
    // word may bring in a token, which a later (lower) step replaces.
    wxString filled = templateText;
    const std::vector<wxString>& tokens = WordTokens();
    for (size_t k = HighestTokenIn(filled, 99); k >= 1; k = HighestTokenIn(filled, k - 1))
        filled.Replace(tokens[k], k <= words.size() ? words[k - 1] : wxString());
    return filled;
}

wxString SplitIntoWords(const wxString& templateText, const wxString& baseName, const NameSplitter& splitter)
{
    return FillWordTokens(templateText, splitter.Words(baseName));
}
