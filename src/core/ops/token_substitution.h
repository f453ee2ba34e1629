#pragma once
// The "%1"-style pattern tokens of organize, rename and their live previews.

#include <functional>
#include <vector>

#include <wx/string.h>

struct PatternToken
{
    wxString token;  // e.g. "%1"
    wxString value;  // what every occurrence of the token becomes
};

// Replaces every occurrence of each token by its value, token after token in the given order,
// each step working on the text produced so far: a token that a value brings in is replaced by
// a later step, never by an earlier one. Text that matches no token is copied unchanged.
wxString SubstituteTokens(const wxString& pattern, const std::vector<PatternToken>& tokens);

// The same, with the value of token i made by valueOf(i) only when the text holds the token at
// that step: a pattern uses few of the tokens, and a row's values cost a copy each.
wxString SubstituteTokens(const wxString& pattern, const std::vector<wxString>& tokens,
                          const std::function<wxString(size_t)>& valueOf);
