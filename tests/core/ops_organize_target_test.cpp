/*
 * Checks how OrganizeTargetBuilder turns a folder pattern, a destination folder and a replacement
 * text into the chain of folders that one OrganizeRow's file passes through. It also checks that
 * SubstituteTokens with OrganizePreviewTokens shows the tokens as placeholders. Each table case
 * lists only the folders after the destination, and the loop puts the destination in front before
 * comparing. From the preview test, %1 stands for artist, %2 for album, %3 for year and %4 for
 * genre. An empty value becomes an "Unknown ..." folder.
 */
#include <gtest/gtest.h>

#include "core/ops/organize_target.h"

namespace
{

// One table row: a label for failure output, the row to place, the three builder arguments, and
// the expected folders.
struct TargetCase
{
    const char* name;
    OrganizeRow row;
    const wchar_t* pattern;
    const wchar_t* destination;
    const wchar_t* replacement;
    std::vector<wxString> chain;  // folders after the destination
};

OrganizeRow Row(const wchar_t* artist, const wchar_t* album, const wchar_t* year, const wchar_t* genre)
{
    // The first and last fields are the same in every case, so only the four tag values differ
    // between cases.
    return OrganizeRow{L"01.mp3", artist, album, year, genre, L"/in"};
}

std::string Describe(const std::vector<wxString>& chain)
{
    // Brackets around each folder make empty levels visible in failure output, for example
    // "[/m/][/m//Jazz]".
    std::string text;
    for (const wxString& folder : chain)
        text += "[" + std::string(folder.utf8_str().data()) + "]";
    return text;
}

TEST(OrganizeTarget, FoldersAndTargetFromPatternAndTags)
{
    // Shared by the cases whose point is the pattern's shape rather than the tag values.
    const OrganizeRow queen = Row(L"Queen", L"Jazz", L"1978", L"Rock");
    const TargetCase cases[] = {
        {"nested levels with fallback and slash in a value",
         Row(L"AC/DC", L"", L"1980", L"Rock"),
         L"%4/%1/%2",
         L"/music",
         L"_",
         {L"/music/Rock", L"/music/Rock/AC_DC", L"/music/Rock/AC_DC/Unknown album"}},
        {"no slash gives one level", queen, L"%1 - %2", L"/music", L"_", {L"/music/Queen - Jazz"}},
        {"no placeholder gives a fixed folder", queen, L"Sorted", L"/music", L"_", {L"/music/Sorted"}},
        {"accents folded, colon replaced",
         Row(L"Beyoncé: Live", L"B", L"", L""),
         L"%1",
         L"/music",
         L"_",
         {L"/music/Beyonce_ Live"}},
        {"longer replacement text",
         Row(L"Beyoncé: Live", L"B", L"", L""),
         L"%1",
         L"/music",
         L"--",
         {L"/music/Beyonce-- Live"}},
        {"every fallback",
         Row(L"", L"", L"", L""),
         L"%3/%4/%1/%2",
         L"/m",
         L"_",
         {L"/m/Unknown year", L"/m/Unknown year/Unknown genre", L"/m/Unknown year/Unknown genre/Unknown artist",
          L"/m/Unknown year/Unknown genre/Unknown artist/Unknown album"}},
        {"blank-only value is not empty: an empty level",
         Row(L"   ", L"Jazz", L"", L""),
         L"%1/%2",
         L"/m",
         L"_",
         {L"/m/", L"/m//Jazz"}},
        {"trailing blanks dropped, leading kept",
         Row(L" Queen \t", L"Jazz  ", L"", L""),
         L"%1/%2",
         L"/m",
         L"_",
         {L"/m/ Queen", L"/m/ Queen/Jazz"}},
        {"leading slash adds an empty level", queen, L"/%1", L"/m", L"_", {L"/m/", L"/m//Queen"}},
        {"trailing slash adds nothing", queen, L"%1/", L"/m", L"_", {L"/m/Queen"}},
        {"double slash keeps both separators",
         queen,
         L"%1//%2",
         L"/m",
         L"_",
         {L"/m/Queen", L"/m/Queen/", L"/m/Queen//Jazz"}},
        {"root destination doubles the separator", queen, L"%4", L"/", L"_", {L"//Rock"}},
        {"a token inside a value is replaced by the later step",
         Row(L"%2", L"Jazz", L"", L""),
         L"%1",
         L"/m",
         L"_",
         {L"/m/Jazz"}},
        {"backslash and pipe in values",
         Row(L"AC\\DC", L"a|b", L"", L""),
         L"%1/%2",
         L"/m",
         L"_",
         {L"/m/AC_DC", L"/m/AC_DC/a_b"}},
        {"dot names cannot climb out",
         Row(L"..", L".", L"", L""),
         L"%1/%2/x",
         L"/m",
         L"_",
         {L"/m/__", L"/m/__/_", L"/m/__/_/x"}},
        {"more dots are a plain name", Row(L"...", L"", L"", L""), L"%1", L"/m", L"_", {L"/m/..."}},
        {"pattern dots cannot climb out either", queen, L"../%1", L"/m", L"_", {L"/m/__", L"/m/__/Queen"}},
        {"non-Latin and unfolded letters stay",
         Row(L"Sigur Rós", L"Ágætis byrjun", L"", L""),
         L"%1/%2",
         L"/m",
         L"_",
         {L"/m/Sigur Ros", L"/m/Sigur Ros/Agætis byrjun"}},
    };
    // For "%4/%1/%2" with AC/DC and no album, the chain is /music, /music/Rock, /music/Rock/AC_DC,
    // /music/Rock/AC_DC/Unknown album.
    for (const TargetCase& c : cases)
    {
        // FolderChain's first element is always the destination itself, even for a pattern with no
        // slash.
        std::vector<wxString> expected{c.destination};
        expected.insert(expected.end(), c.chain.begin(), c.chain.end());
        const std::vector<wxString> chain =
            OrganizeTargetBuilder(c.pattern, c.destination, c.replacement).FolderChain(c.row);
        // A fresh builder is made per case, so no case depends on state left by another.
        EXPECT_EQ(chain, expected) << c.name << ": " << Describe(chain);
    }
}

// Each numbered token becomes its field name in angle brackets, and the slashes and other text
// stay as written.
TEST(OrganizeTarget, PreviewShowsPlaceholders)
{
    EXPECT_EQ(SubstituteTokens(L"%4/%1/%2 (%3)", OrganizePreviewTokens()), wxS("<Genre>/<Artist>/<Album> (<Year>)"));
}

}  // namespace
