/*
 * Replaces pattern tokens in sequence; the pair form collects the token names and hands the lazy
 * form a lookup of values by index.
 */
#include "core/ops/token_substitution.h"

wxString SubstituteTokens(const wxString& pattern, const std::vector<PatternToken>& tokens)
{
    std::vector<wxString> names;
    names.reserve(tokens.size());
    for (const PatternToken& t : tokens)
        names.push_back(t.token);
    return SubstituteTokens(pattern, names, [&tokens](size_t i) { return tokens[i].value; });
}

wxString SubstituteTokens(const wxString& pattern, const std::vector<wxString>& tokens,
                          const std::function<wxString(size_t)>& valueOf)
{
    wxString text = pattern;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (text.find(tokens[i]) != wxString::npos)
            text.Replace(tokens[i], valueOf(i), true);
    return text;
}
