#pragma once
// Base64 as pictures in Vorbis comments are stored, read leniently: the data is the longest
// run of base64 characters at the start, so padding, a line break or any other character ends
// it and whatever follows is ignored.

#include <string>
#include <string_view>

// Decodes the leading run of characters of the standard alphabet ("A"-"Z", "a"-"z", "0"-"9",
// "+", "/"): each group of four gives three bytes, a final group of two or three gives one or
// two bytes, and a single leftover character gives nothing.
std::string DecodeBase64Prefix(std::string_view text);
