/*
 * Checks SubstituteTokens, which applies each token in list order to the whole text produced so
 * far: a value may bring in a token that a later entry then replaces, but not one an earlier entry
 * already handled.
 */
#include <gtest/gtest.h>

#include "core/ops/token_substitution.h"

namespace
{

struct SubstitutionCase
{
    const char* name;
    const wchar_t* pattern;
    std::vector<PatternToken> tokens;
    const wchar_t* expected;
};

TEST(SubstituteTokens, ReplacesTokensInOrderOnTheTextSoFar)
{
    const std::vector<PatternToken> tags = {{L"%1", L"Queen"}, {L"%2", L"Jazz"}, {L"%3", L"1978"}};
    // Matching is plain text, so %10 contains %1 and becomes Queen0, while %9, %x and %% match no
    // entry and stay.
    const SubstitutionCase cases[] = {
        {"every occurrence", L"%1/%1 - %2", tags, L"Queen/Queen - Jazz"},
        {"text without tokens is kept", L"Music", tags, L"Music"},
        {"percent with another character is kept", L"%9 %x %% 100%", tags, L"%9 %x %% 100%"},
        {"empty pattern", L"", tags, L""},
        {"a later token inside a value is replaced", L"%1", {{L"%1", L"A%2"}, {L"%2", L"B"}}, L"AB"},
        {"an earlier token inside a value stays", L"%2", {{L"%1", L"A"}, {L"%2", L"B%1"}}, L"B%1"},
        {"a longer token sharing a prefix is not special", L"%10", tags, L"Queen0"},
        {"empty value removes the token", L"[%1]", {{L"%1", L""}}, L"[]"},
        {"non-ASCII values", L"%1 - %2", {{L"%1", L"Björk"}, {L"%2", L"頭"}}, L"Björk - 頭"},
    };
    for (const SubstitutionCase& c : cases)
        EXPECT_EQ(SubstituteTokens(c.pattern, c.tokens), wxString(c.expected)) << c.name;
}

}  // namespace
