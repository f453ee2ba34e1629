#pragma once
// The fields of an Ogg Vorbis comment header as they are stored. TagLib turns the picture
// fields into pictures when it reads them and drops those it cannot decode strictly (a
// "COVERART" with a line break in it), so the picture fields are read here, byte for byte.

#include <string>
#include <vector>

struct VorbisCommentField
{
    std::string key;    // upper-cased, as field names compare without regard to case
    std::string value;  // the bytes after the first "="
};

// The fields of a comment header packet ("\x03vorbis", vendor, field count, fields), in
// stored order. Reading stops at the first field that runs past the end of the packet; a
// packet that is no comment header gives no field.
std::vector<VorbisCommentField> ParseVorbisCommentPacket(const std::string& packet);

// The value of the first field named `key` (upper case), or null.
const std::string* FirstVorbisField(const std::vector<VorbisCommentField>& fields, const std::string& key);
