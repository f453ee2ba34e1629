// Tags from file names: the separators text as a pattern, names cut into words, templates
// filled with the words.

#include <gtest/gtest.h>

#include "core/ops/name_words.h"

namespace
{

std::string Utf8(const wxString& s)
{
    return s.utf8_str().data();
}

std::string Joined(const std::vector<wxString>& words)
{
    std::string text;
    for (const wxString& word : words)
        text += "[" + Utf8(word) + "]";
    return text;
}

TEST(SeparatorPattern, EscapesTheLiteralCharactersAndJoinsTheAlternatives)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"_-_:", L"(_-_)"},
        {L" - :_", L"( - )|(_)"},
        {L".:", L"(\\.)"},
        {L"\\(x)[y]{2}*+", L"(\\\\\\(x\\)\\[y\\]\\{2\\}\\*\\+)"},
        {L"?:^:$:a|b", L"(?)|(^)|($)|(a|b)"},  // these keep their meaning
        {L"::a::b:", L"(a)|(b)"},
        {L"", L""},
        {L":::", L""},
    };
    for (const auto& [text, pattern] : cases)
        EXPECT_EQ(Utf8(SeparatorPattern(text)), Utf8(pattern)) << "separators " << Utf8(text);
}

struct WordsCase
{
    const wchar_t* separators;
    const wchar_t* baseName;
    const char* words;
};

TEST(NameSplitter, CutsNamesAtTheSeparators)
{
    const WordsCase cases[] = {
        {L"_-_:", L"Queen_-_Bicycle Race", "[Queen][Bicycle Race]"},
        {L" - :_", L"03_Queen - Bicycle Race", "[03][Queen][Bicycle Race]"},
        {L"_-_:", L"_-_Intro", "[Intro]"},    // a leading separator gives no word
        {L"_-_:", L"Intro_-_", "[Intro][]"},  // the piece after the last cut counts
        {L"_-_:", L"a_-__-_b", "[a][b]"},     // nor do two separators in a row
        {L".:", L"01.Intro", "[01][Intro]"},  // the dot is literal
        {L"_-_:", L"no separator here", "[no separator here]"},
        {L"", L"Whole Name", "[Whole Name]"},  // no separator: the whole name
        {L":", L"Whole_-_Name", "[Whole_-_Name]"},
        {L"(1)", L"a(1)b1c", "[a][b1c]"},  // brackets are literal
        {L"+:*", L"a+b*c", "[a][b][c]"},
        {L"\\", L"a\\b", "[a][b]"},
        {L"[x]", L"a[x]bxc", "[a][bxc]"},
        {L"a|b", L"1a2b3", "[1][2][3]"},  // "|" separates alternatives
        {L"_", L"a|b_c", "[a|b][c]"},     // but in a name it is no separator
        {L"x?", L"1x2", "[1][2]"},        // matches of no characters do not cut
        {L"^0", L"0102", "[102]"},        // "^" is the start of the name only
        {L"?", L"a?b", "[a?b]"},          // an invalid pattern cuts nothing
        {L"_-_: - ", L"Дорога_-_道 - Café", "[Дорога][道][Café]"},
        {L"・", L"夜・朝・昼", "[夜][朝][昼]"},
        {L"_-_", L"", "[]"},
    };
    for (const WordsCase& c : cases)
    {
        const NameSplitter splitter(SeparatorPattern(c.separators));
        EXPECT_EQ(Joined(splitter.Words(c.baseName)), c.words)
            << "separators " << Utf8(c.separators) << ", name " << Utf8(c.baseName);
    }
}

struct FillCase
{
    const wchar_t* templateText;
    const wchar_t* baseName;
    const wchar_t* filled;
};

TEST(SplitIntoWords, FillsTheTemplateTokensWithTheWords)
{
    const wchar_t* ten = L"w1_w2_w3_w4_w5_w6_w7_w8_w9_w10";
    const wchar_t* twelve = L"w1_w2_w3_w4_w5_w6_w7_w8_w9_w10_w11_w12";
    const FillCase cases[] = {
        {L"%1", L"Queen_Bicycle Race", L"Queen"},
        {L"%2", L"Queen_Bicycle Race", L"Bicycle Race"},
        {L"%3", L"Queen_Bicycle Race", L""},  // fewer words: empty
        {L"%2 by %1", L"Queen_Bicycle Race", L"Bicycle Race by Queen"},
        {L"Disc %1", L"2_Intro", L"Disc 2"},
        {L"%10", ten, L"w10"},
        {L"%10", L"w1_w2_w3_w4_w5_w6_w7_w8_w9", L""},
        {L"%12|%1|%11", twelve, L"w12|w1|w11"},
        {L"%13", twelve, L""},  // word 13, not word 1 and a "3"
        {L"%0 %05 %", L"a_b", L"%0 %05 %"},
        {L"", L"a_b", L""},
        {L"Fixed", L"a_b", L"Fixed"},
        {L"%1 %1", L"Дорога_道", L"Дорога Дорога"},
        // A word that holds a token: a lower one is replaced in turn, a higher one was passed.
        {L"%2", L"a_%1", L"a"},
        {L"%1", L"%2_b", L"%2"},
        {L"%11", L"w1_w2_w3_w4_w5_w6_w7_w8_w9_w10_x%1%10", L"xw1w10"},
    };
    const NameSplitter splitter(SeparatorPattern(wxS("_")));
    for (const FillCase& c : cases)
        EXPECT_EQ(Utf8(SplitIntoWords(c.templateText, c.baseName, splitter)), Utf8(c.filled))
            << "template " << Utf8(c.templateText) << ", name " << Utf8(c.baseName);
}

TEST(BaseNameOf, DropsEverythingFromTheLastDot)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"01.Intro.mp3", L"01.Intro"}, {L"Song.MP3", L"Song"}, {L"NoDot", L"NoDot"},
        {L"trailing.", L"trailing"},    {L"道.flac", L"道"},
    };
    for (const auto& [name, base] : cases)
        EXPECT_EQ(Utf8(BaseNameOf(name)), Utf8(base));
}

}  // namespace
