/*
 * Checks the text helpers used on names and tags. CleanFileName folds accented Latin letters to
 * plain ones and replaces characters forbidden in names. ApplyCase changes case by mode, starting
 * words after whitespace or separator symbols. The settings-backed forms read their separators and
 * replacement from a private store, with defaults when nothing is stored.
 */
#include <gtest/gtest.h>

#include "core/app/config.h"
#include "core/ops/apply_case.h"
#include "core/ops/clean_file_name.h"
#include "core/ops/ops_settings.h"
#include "ops_test_support.h"

namespace
{

// Comparing as UTF-8 std::string lets gtest print accented and non-Latin text readably in failure
// messages.
std::string Utf8(const wxString& s)
{
    return s.utf8_str().data();
}

struct CleanCase
{
    const wchar_t* input;
    const wchar_t* replacement;
    const wchar_t* expected;
};

TEST(CleanFileName, FoldsAccentsAndReplacesForbiddenCharacters)
{
    // First case traced: É folds to E, the colon and question mark become _, and é becomes e. The
    // slash survives, an empty replacement deletes, and letters outside the folded set, non-Latin
    // text, dots and trailing spaces stay.
    const CleanCase cases[] = {
        {L"Élodie: Café?", L"_", L"Elodie_ Cafe_"},
        {L"a|b", L"--", L"a--b"},
        {L"AC/DC", L"_", L"AC/DC"},
        {L"\\:*?\"<>|", L"_", L"________"},
        {L"x?y", L"", L"xy"},
        {L"a*b", L"?", L"a?b"},  // the replacement is inserted, not cleaned again
        {L"èéêë ÈÉÊË àáâãäå ÀÁÂÃÄÅ", L"_", L"eeee EEEE aaaaaa AAAAAA"},
        {L"ìíîï ÌÍÎÏ òóôõö ÒÓÔÕÖ", L"_", L"iiii IIII ooooo OOOOO"},
        {L"ùúûü ÙÚÛÜ ç Ç", L"_", L"uuuu UUUU c C"},
        {L"ñ ý ÿ ø æ ß Æ Ø Ñ ÷ × Ð", L"_", L"ñ ý ÿ ø æ ß Æ Ø Ñ ÷ × Ð"},
        {L"Дорога 道 .hidden. ", L"_", L"Дорога 道 .hidden. "},
        {L"", L"_", L""},
    };
    for (const CleanCase& c : cases)
    {
        wxString text(c.input);
        CleanFileName(text, c.replacement);
        EXPECT_EQ(Utf8(text), Utf8(c.expected)) << "input " << Utf8(c.input);
    }
}

struct CaseCase
{
    const wchar_t* input;
    int mode;
    const wchar_t* expected;
};

TEST(ApplyCase, ModesWithTheDefaultSeparators)
{
    // Mode 3 capitalizes the first letter of each word and lowers the rest; digits are separators,
    // so 3rd becomes 3Rd, while the apostrophe is not one, leaving O'neil. Mode 1 lowers, 2 raises
    // (ß stays), and 0, 4 and -1 change nothing.
    const CaseCase cases[] = {
        {L"hello WORLD", 3, L"Hello World"},
        {L"o'neil", 3, L"O'neil"},
        {L"3rd", 3, L"3Rd"},
        {L"rock-n-roll", 3, L"Rock-N-Roll"},
        {L"hello world ", 3, L"Hello World "},
        {L"", 3, L""},
        {L" -_()  ", 3, L" -_()  "},
        {L"the beatles", 3, L"The Beatles"},
        {L"AC/DC\tlive\nTWO", 3, L"Ac/Dc\tLive\nTwo"},
        {L"élan ÉCOLE", 3, L"Élan École"},
        {L"MiXeD Çà", 1, L"mixed çà"},
        {L"mixed çà ß", 2, L"MIXED ÇÀ ß"},
        {L"MiXeD", 0, L"MiXeD"},
        {L"MiXeD", 4, L"MiXeD"},
        {L"MiXeD", -1, L"MiXeD"},
    };
    for (const CaseCase& c : cases)
        EXPECT_EQ(Utf8(ApplyCase(c.input, c.mode, DefaultCapitalizeSymbols())), Utf8(c.expected))
            << "input '" << Utf8(c.input) << "' mode " << c.mode;
}

TEST(ApplyCase, CapitalizationFollowsTheGivenSeparatorsOnly)
{
    // With only the apostrophe as separator, digits and the dot no longer start words: 3rd stays,
    // and a.b gives A.b.
    EXPECT_EQ(Utf8(ApplyCase(L"o'neil 3rd a.b", 3, L"'")), Utf8(L"O'Neil 3rd A.b"));
    EXPECT_EQ(Utf8(ApplyCase(L"one-two three", 3, L"")), Utf8(L"One-two Three"));
}

TEST(ApplyCase, DefaultSeparatorsAreTheFortyOneSymbols)
{
    const wxString symbols = DefaultCapitalizeSymbols();
    EXPECT_EQ(symbols.length(), 41u);
    EXPECT_EQ(Utf8(symbols), "0123456789{}()[].~`!@#$%^&*-_+=|\\:;\"<>,?/");
}

class ApplyCaseSettings : public PrivateSettingsTest
{
};

TEST_F(ApplyCaseSettings, ReadsTheSeparatorsTheUserChose)
{
    // Without a third argument the separators come from /notebook/capitalize in the private store,
    // so the defaults apply until it is written.
    EXPECT_EQ(Utf8(ApplyCase(L"rock-n-roll o'neil", 3)), Utf8(L"Rock-N-Roll O'neil"));
    ConfigWriteString(wxS("/notebook/capitalize"), wxS("'"));
    EXPECT_EQ(Utf8(ApplyCase(L"rock-n-roll o'neil", 3)), Utf8(L"Rock-n-roll O'Neil"));
}

TEST_F(ApplyCaseSettings, EmptyReplacementSettingCountsAsUnderscore)
{
    EXPECT_EQ(Utf8(ReadReplacementText()), "_");
    ConfigWriteString(wxS("/notebook/replace_char"), wxString());
    EXPECT_EQ(Utf8(ReadReplacementText()), "_");
    ConfigWriteString(wxS("/notebook/replace_char"), wxS("--"));
    EXPECT_EQ(Utf8(ReadReplacementText()), "--");
}

}  // namespace
