#pragma once
// The readers behind ReadContainerLayout, one per container, and what they share.

#include <cstdint>
#include <string>

#include "core/tags/container_layout.h"

namespace layout
{
uint32_t BigEndian(const std::string& bytes, size_t at, int count);
uint32_t LittleEndian32(const std::string& bytes, size_t at);
// Whether bytes [begin, end) of `text` are well-formed UTF-8.
bool IsValidUtf8(const std::string& text, size_t begin, size_t end);

// An ID3v2 tag where one may start (the head of an MP3 or FLAC file).
struct Id3v2Span
{
    bool present = false;
    int version = 0;
    uint64_t end = 0;  // where the tag (with its footer) ends
    LayoutFault fault = LayoutFault::None;
};
Id3v2Span ReadId3v2(const ByteSource& file, uint64_t at);

// Reads the ID3v2 tag a file may start with into `layout`: where what follows it begins, or
// false when the tag is damaged (then the layout says so). A tag TagLib cannot read whole
// leaves the layout's fault at UnreadableTag, and the reader goes on.
bool SkipLeadingId3v2(const ByteSource& file, ContainerLayout& layout, uint64_t& next);

// The end of a file's data before the ID3v1 tag it may end with (at or after `begin`).
uint64_t EndBeforeId3v1(const ByteSource& file, uint64_t begin);

// The fields with a value of a Vorbis comment (vendor, count, "KEY=value" fields) starting
// at `at` of `block`; -1 when the comment does not hold together or has a field TagLib
// would drop or misread (no "=", a key TagLib refuses, text that is not UTF-8).
int CountCommentFields(const std::string& block, size_t at);

ContainerLayout ReadMp3(const ByteSource& file);
ContainerLayout ReadFlac(const ByteSource& file);
ContainerLayout ReadOgg(const ByteSource& file);
ContainerLayout ReadMp4(const ByteSource& file);
}  // namespace layout
