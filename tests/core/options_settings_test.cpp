// What the options window loads and saves, and where its language list comes from.

#include <gtest/gtest.h>
#include <wx/intl.h>

#include "core/app/config.h"
#include "core/nav/folder_history_store.h"
#include "core/options/catalog_languages.h"
#include "core/options/options_settings.h"
#include "core/options/replacement_guard.h"
#include "ops_test_support.h"

TEST(ReplacementGuardTest, ForbiddenCharactersAreTakenBack)
{
    ReplacementGuard guard;
    struct Step
    {
        const char* typed;
        const char* shown;
    };
    // Check returns the typed text when it holds no forbidden character, else the last text it
    // accepted: _: falls back to _, - is then accepted, and : after the empty text gives back the
    // empty text; the dot is allowed.
    const Step steps[] = {
        {"_", "_"},  {"_:", "_"}, {"_/", "_"}, {"-", "-"},   {"-\\", "-"}, {"-*", "-"}, {"-?", "-"},    {"-\"", "-"},
        {"-<", "-"}, {"->", "-"}, {"-|", "-"}, {"--", "--"}, {"", ""},     {":", ""},   {"x.y", "x.y"},
    };
    for (const Step& step : steps)
        EXPECT_EQ(guard.Check(wxString::FromUTF8(step.typed)), wxString::FromUTF8(step.shown)) << step.typed;
    // The same set removed in one pass: colon, backslash, asterisk, question mark, double quote,
    // angle brackets, bar and slash, while _ and - remain.
    EXPECT_EQ(WithoutForbiddenReplacementChars(wxS("a:b\\c*d?e\"f<g>h|i/j_-")), wxS("abcdefghij_-"));
}

using OptionsSettingsTest = PrivateSettingsTest;

TEST_F(OptionsSettingsTest, LoadShowsStoredValuesOrDefaults)
{
    // An empty private store gives the defaults: the replacement _, the 41 separator symbols and
    // the six flags on.
    const GeneralOptions defaults = LoadGeneralOptions();
    EXPECT_EQ(defaults.replacement, wxS("_"));
    EXPECT_EQ(defaults.capitalize, wxS("0123456789{}()[].~`!@#$%^&*-_+=|\\:;\"<>,?/"));
    EXPECT_EQ(defaults.capitalize.length(), 41u);
    EXPECT_TRUE(defaults.saveDir && defaults.cleanDir && defaults.saveContent && defaults.recursive &&
                defaults.sortByDir && defaults.hasHistory);
    EXPECT_EQ(LoadAdvancedOptions().player, wxS("-1"));

    ConfigWriteString(wxS("/notebook/replace_char"), wxS("a:b"));
    ConfigWriteBool(wxS("/list/sort_by_dir"), false);
    ConfigWriteString(wxS("/list/player"), wxS("/usr/bin/mpv"));
    const GeneralOptions stored = LoadGeneralOptions();
    // The stored a:b loses its colon on load, and recursive, never written, keeps its default.
    EXPECT_EQ(stored.replacement, wxS("ab"));
    EXPECT_FALSE(stored.sortByDir);
    EXPECT_TRUE(stored.recursive);
    EXPECT_EQ(LoadAdvancedOptions().player, wxS("/usr/bin/mpv"));
}

TEST_F(OptionsSettingsTest, SavingRestartsOrClearsTheHistory)
{
    // Four history entries, with the index on the third and /music/3 as the shown folder.
    for (int k = 1; k <= 4; ++k)
        ConfigWriteString(wxString::Format(wxS("/tree/history/path%d"), k), wxString::Format(wxS("/music/%d"), k));
    ConfigWriteLong(wxS("/tree/history/index"), 3);
    ConfigWriteString(wxS("/tree/path"), wxS("/music/3"));

    // Keeping the history restarts it from the shown folder: /music/3 alone at index 1, and the
    // other slots read back empty rather than absent.
    SaveHistoryAndLanguage(true, wxLANGUAGE_FRENCH);
    FolderHistory restarted;
    restarted.entries[0] = wxS("/music/3");
    restarted.index = 1;
    EXPECT_EQ(LoadFolderHistory(), restarted);
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(ConfigReadString(wxString::Format(wxS("/tree/history/path%d"), k), wxS("absent")), wxString());
    EXPECT_TRUE(ConfigReadBool(wxS("/tree/has_history"), false));
    EXPECT_EQ(ConfigReadLong(wxS("/app/language"), 0), wxLANGUAGE_FRENCH);

    // Dropping the history empties all ten slots, sets the index to 0 and turns has_history off;
    // the language is stored even when unknown, reading 1, not the fallback 0.
    SaveHistoryAndLanguage(false, wxLANGUAGE_UNKNOWN);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(ConfigReadString(wxString::Format(wxS("/tree/history/path%d"), k), wxString()), wxString());
    EXPECT_EQ(ConfigReadLong(wxS("/tree/history/index"), -1), 0);
    EXPECT_FALSE(ConfigReadBool(wxS("/tree/has_history"), true));
    EXPECT_EQ(ConfigReadLong(wxS("/app/language"), 0), 1);
}

TEST(CatalogLanguagesTest, FoldersNamedByLanguageWithCatalog)
{
    ScratchFolder first;
    ScratchFolder second;
    // Only po/fr in the first folder and po/Spanish in the second count: xx is no language, de has
    // no kestrel.mo, the second fr is a duplicate, and the missing folder gives nothing.
    WriteBytes(first / wxS("po/fr/kestrel.mo"), "catalog");
    WriteBytes(first / wxS("po/xx/kestrel.mo"), "catalog");        // not a language
    WriteBytes(first / wxS("po/de/other.mo"), "catalog");          // no catalog of ours
    WriteBytes(second / wxS("po/fr/kestrel.mo"), "catalog");       // French again
    WriteBytes(second / wxS("po/Spanish/kestrel.mo"), "catalog");  // a description counts too
    wxArrayString folders;
    folders.Add(first.Path());
    folders.Add(second.Path());
    folders.Add(first / wxS("missing"));

    const std::vector<CatalogLanguage> languages = CatalogLanguages(folders);
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].id, wxLANGUAGE_FRENCH);
    EXPECT_EQ(languages[0].description, wxS("French"));
    EXPECT_EQ(languages[1].id, wxLANGUAGE_SPANISH);
    EXPECT_EQ(languages[1].description, wxS("Spanish"));
}
