#pragma once
// When TagLib's save of an MP3 tag keeps the file's size, what it writes and where, worked
// out before anything is written (see same_size_overwrite.h). The MPEG file must hold the
// tag on disk, with the changes to save made in memory.

#include <optional>

#include <taglib/id3v2.h>
#include <taglib/mpegfile.h>

#include "core/tags/same_size_overwrite.h"

// TagLib writes an ID3v1 tag over the one it found, which is always 128 bytes long.
TagOverwrite Id3v1Overwrite(TagLib::MPEG::File& file);

// TagLib replaces the whole ID3v2 tag (header, frames, padding) with the rendered one. That
// keeps the old size only when the frames fit it and the padding left stays within TagLib's
// limit; otherwise none.
std::optional<TagOverwrite> Id3v2Overwrite(TagLib::MPEG::File& file, TagLib::ID3v2::Version version);
