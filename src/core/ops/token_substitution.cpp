#include "core/ops/token_substitution.h"

wxString SubstituteTokens(const wxString& pattern, const std::vector<PatternToken>& tokens)
{
    wxString text = pattern;
    for (const PatternToken& t : tokens)
        text.Replace(t.token, t.value, true);
    return text;
}
