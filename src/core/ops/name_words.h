#pragma once
// Cutting a file name into words at the user's separators, and filling "%1".."%99" templates
// with those words: how tags are generated from file names.

#include <memory>
#include <vector>

#include <wx/string.h>

class wxRegEx;

// The file name without its extension: everything from the last dot on is removed; a name
// without a dot is taken whole.
wxString BaseNameOf(const wxString& fileName);

// The regular expression the separators text stands for. Separators are written one after
// the other, separated by colons ("_-_: - "). The characters \ ( ) [ ] { } . * + are matched
// literally; any other character keeps its meaning in an extended regular expression.
// "" when the text holds no separator.
wxString SeparatorPattern(const wxString& separatorsText);

// A separator pattern compiled once, to cut many names.
class NameSplitter
{
public:
    explicit NameSplitter(const wxString& separatorPattern);
    ~NameSplitter();
    NameSplitter(const NameSplitter&) = delete;
    NameSplitter& operator=(const NameSplitter&) = delete;

    // The words of `baseName`: the pieces between the separators it holds. Empty pieces
    // before a separator are dropped (a name that starts with a separator, two separators
    // in a row); the piece after the last separator is always a word, even when empty. A
    // match of no characters is no separator. With an empty pattern, or one that does not
    // compile, the whole name is the one word.
    std::vector<wxString> Words(const wxString& baseName) const;

private:
    std::unique_ptr<wxRegEx> m_separator;  // null: nothing separates
};

// Replaces every "%k" (k from 99 down to 1, so that "%12" means word 12, not word 1 then
// "2") by word k, or by nothing when there are fewer than k words.
wxString FillWordTokens(const wxString& templateText, const std::vector<wxString>& words);

// A template filled from the words of `baseName` cut at `splitter`'s separators.
wxString SplitIntoWords(const wxString& templateText, const wxString& baseName, const NameSplitter& splitter);
