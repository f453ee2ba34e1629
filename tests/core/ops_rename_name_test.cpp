// Rename by pattern: the new names built from the list cells, and which rows miss a tag.

#include <gtest/gtest.h>

#include "core/ops/rename_name.h"

namespace
{

// Compares and prints names as UTF-8, so failure messages show accented and non-Latin text
// readably.
std::string Utf8(const wxString& s)
{
    return s.utf8_str().data();
}

// A complete row of cells. Each case changes at most a few fields through With.
struct Cells
{
    // The extension of this cell is the one that goes onto the new name: "old.name.MP3" keeps
    // ".MP3", and "NoDot" gets none.
    const wchar_t* name = L"01.mp3";
    const wchar_t* title = L"Bicycle Race";
    const wchar_t* artist = L"Queen";
    const wchar_t* album = L"Jazz";
    const wchar_t* year = L"1978";
    const wchar_t* genre = L"Rock";
    // Read through the track format: "0" gives no padding, "000" gives three digits, and "00" or
    // any other format gives two.
    const wchar_t* track = L"3";

    // The length and folder cells are fixed, and no name pattern case reads them.
    RowCells Row() const { return RowCells{name, title, artist, album, year, genre, track, L"2:01", L"/music"}; }
};

// One table row: pattern, cells, track format, replacement text for forbidden characters, and the
// expected file name.
struct NameCase
{
    const wchar_t* pattern;
    Cells cells;
    const wchar_t* trackFormat;
    const wchar_t* replacement;
    const wchar_t* expected;
};

// A plain function pointer is enough because every lambda passed here captures nothing.
Cells With(void (*change)(Cells&))
{
    Cells cells;
    change(cells);
    return cells;
}

TEST(BuildNewFileName, ReplacesTheTokensAndCleansTheName)
{
    // The case with "%1|%2|%3|%4|%6" fixes the token order: title, artist, album, year, genre, and
    // %5 for the track.
    const NameCase cases[] = {
        {L"%2 - %1", With([](Cells& c) { c.title = L"Bicycle Race "; }), L"00", L"_", L"Queen - Bicycle Race.mp3"},
        {L"%1|%2|%3|%4|%6", {}, L"00", L"_", L"Bicycle Race_Queen_Jazz_1978_Rock.mp3"},
        {L"%5 - %1", {}, L"00", L"_", L"03 - Bicycle Race.mp3"},
        {L"%5 - %1", {}, L"0", L"_", L"3 - Bicycle Race.mp3"},
        {L"%5 - %1", {}, L"000", L"_", L"003 - Bicycle Race.mp3"},
        {L"%5 - %1", {}, L"0000", L"_", L"03 - Bicycle Race.mp3"},  // any other format: two digits
        {L"%5", With([](Cells& c) { c.track = L"12/14"; }), L"00", L"_", L"12.mp3"},
        {L"%5", With([](Cells& c) { c.track = L""; }), L"00", L"_", L"00.mp3"},
        {L"%5", With([](Cells& c) { c.track = L"A"; }), L"000", L"_", L"000.mp3"},
        {L"%5", With([](Cells& c) { c.track = L" 07"; }), L"0", L"_", L"7.mp3"},
        {L"%2", With([](Cells& c) { c.artist = L"AC/DC"; }), L"00", L"_", L"AC_DC.mp3"},
        {L"%2", With([](Cells& c) { c.artist = L"AC/DC"; }), L"00", L"-", L"AC-DC.mp3"},
        {L"%1", With([](Cells& c) { c.title = L"Où est-il?"; }), L"00", L"_", L"Ou est-il_.mp3"},
        {L"%1", With([](Cells& c) { c.title = L"Say \"Hi\" <now>"; }), L"00", L"__", L"Say __Hi__ __now__.mp3"},
        {L"%1", With([](Cells& c) { c.title = L"   "; }), L"00", L"_", L".mp3"},  // blanks: an empty part
        {L"%1", With([](Cells& c) { c.title = L"  Intro\t\r\n "; }), L"00", L"_", L"  Intro.mp3"},
        {L"Track", {}, L"00", L"_", L"Track.mp3"},
        {L"%7 100% %%1", {}, L"00", L"_", L"%7 100% %Bicycle Race.mp3"},
        // A cell holding a later token is replaced again; an earlier token stays as text.
        {L"%1", With([](Cells& c) { c.title = L"%2 live"; }), L"00", L"_", L"Queen live.mp3"},
        {L"%2 %1", With([](Cells& c) { c.artist = L"%1"; }), L"00", L"_", L"%1 Bicycle Race.mp3"},
        {L"%6", With([](Cells& c) { c.genre = L"%5"; }), L"00", L"_", L"%5.mp3"},  // %5 came before %6
        // The extension of the Name cell as it is written, or none.
        {L"%1", With([](Cells& c) { c.name = L"old.name.MP3"; }), L"00", L"_", L"Bicycle Race.MP3"},
        {L"%1", With([](Cells& c) { c.name = L"NoDot"; }), L"00", L"_", L"Bicycle Race"},
        {L"%2 - %1", With([](Cells& c) {
             // Cyrillic, CJK and letters with no plain Latin form pass through unchanged, while
             // "Élodie" below loses its accent.
             c.artist = L"Дорога";
             c.title = L"夜 Ærø ñ";
         }),
         L"00", L"_", L"Дорога - 夜 Ærø ñ.mp3"},
        {L"%1", With([](Cells& c) { c.title = L"Élodie: Café"; }), L"00", L"_", L"Elodie_ Cafe.mp3"},
    };
    // Each case builds its own settings, so the track format and replacement apply only to that
    // case.
    for (const NameCase& c : cases)
    {
        const RenameSettings settings{c.pattern, c.trackFormat, c.replacement};
        // The pattern labels a failure, since several cases share the same expected text.
        EXPECT_EQ(Utf8(BuildNewFileName(c.cells.Row(), settings)), Utf8(c.expected)) << "pattern " << Utf8(c.pattern);
    }
}

// A row misses a tag only when a cell that the pattern names is exactly empty; a blank-only cell
// counts as a value.
TEST(PatternMissesTag, FlagsExactlyEmptyCellsThePatternUses)
{
    struct FlagCase
    {
        const wchar_t* pattern;
        Cells cells;
        bool missing;
    };
    // "Track" holds no token, so even an empty title and artist do not flag the row.
    const FlagCase cases[] = {
        {L"%2 - %1", {}, false},
        {L"%2 - %1", With([](Cells& c) { c.title = L""; }), true},
        {L"%2 - %1", With([](Cells& c) { c.title = L" "; }), false},  // blanks are a value
        {L"%1", With([](Cells& c) { c.artist = L""; }), false},       // an unused tag may be empty
        {L"%5 %1", With([](Cells& c) { c.track = L""; }), true},
        {L"%4", With([](Cells& c) { c.year = L""; }), true},
        {L"%3", With([](Cells& c) { c.album = L""; }), true},
        {L"%6", With([](Cells& c) { c.genre = L""; }), true},
        {L"Track", With([](Cells& c) {
             c.title = L"";
             c.artist = L"";
         }),
         false},
    };
    // The flag depends only on the row and the pattern; the track format and replacement text play
    // no part.
    for (const FlagCase& c : cases)
        EXPECT_EQ(PatternMissesTag(c.cells.Row(), c.pattern), c.missing) << "pattern " << Utf8(c.pattern);
}

}  // namespace

// The cells CellsForRename leaves empty are ones the name and the missing-tag flag never read.
TEST(CellsForRename, GiveTheSameNameAndFlagAsTheWholeRow)
{
    // Every column that a pattern can read is filled, so the whole row is the reference that the
    // trimmed cells must match.
    RowCells full;
    full[ColName] = wxS("07 - Old.mp3");
    full[ColPath] = wxS("/m/Artist/Album");
    full[ColTitle] = wxS("Title");
    full[ColArtist] = wxS("Artist");
    full[ColAlbum] = wxS("Album");
    full[ColYear] = wxS("1999");
    full[ColTrack] = wxS("7");
    full[ColGenre] = wxS("Rock");
    full[ColLength] = wxS("3:01");
    // "%6" inside the title is replaced again by the genre, so CellsForRename must keep the genre
    // even when the pattern names only %1.
    RowCells tokenInTitle = full;
    tokenInTitle[ColTitle] = wxS("Part %6");
    RowCells emptyAlbum = full;
    emptyAlbum[ColAlbum] = wxString();
    // Three rows times five patterns gives fifteen pairs, each compared on both the built name and
    // the missing-tag flag.
    for (const RowCells& row : {full, tokenInTitle, emptyAlbum})
        for (const wxChar* pattern : {wxS("%1"), wxS("%2 - %1"), wxS("%5 %3"), wxS("fixed"), wxS("%1%2%3%4%5%6")})
        {
            const RenameSettings settings{pattern, wxS("00"), wxS("_")};
            // The getter is called per column, so CellsForRename can copy only the columns the
            // pattern, or a token inside a used cell, reaches.
            const RowCells cells = CellsForRename([&](int column) { return row[column]; }, pattern);
            EXPECT_EQ(BuildNewFileName(cells, settings), BuildNewFileName(row, settings))
                << Utf8(pattern) << " " << Utf8(row[ColTitle]);
            EXPECT_EQ(PatternMissesTag(cells, pattern), PatternMissesTag(row, pattern)) << Utf8(pattern);
        }
    const RowCells cells = CellsForRename([&](int column) { return tokenInTitle[column]; }, wxS("%1"));
    // The title's "%6" pulls in the genre cell, although the pattern "%1" alone would not.
    EXPECT_EQ(cells[ColGenre], wxS("Rock")) << "the title brings in the genre's token";
    // With "%1" and a title that holds no token, the album is never read, so it comes back empty.
    EXPECT_EQ(CellsForRename([&](int column) { return full[column]; }, wxS("%1"))[ColAlbum], wxString());
}
