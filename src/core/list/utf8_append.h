#pragma once
// Appending wide text to UTF-8 text one character at a time, for the places that turn many
// rows into UTF-8 and cannot afford a conversion buffer per cell.

#include <string>

// Appends the UTF-8 form of one character; a value that is not a character (a lone
// surrogate, beyond U+10FFFF) becomes U+FFFD. The private-use characters that stand for the
// bytes of a file name that is not UTF-8 (see file_name_encoding.h) become those bytes.
void AppendUtf8(std::string& out, wchar_t unit);
