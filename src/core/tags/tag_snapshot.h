#pragma once
// What a tag holds, every field of it, in a form that does not depend on how a version of
// the format spells it: a save compares the tag it meant to write (the file's fields with
// the changes applied, in memory) with what the written file holds when read back, and any
// difference fails the save. And whether TagLib read a tag whole, checked against our own
// reading of the file (see container_layout.h) before anything is written.

#include <string>
#include <vector>

#include <taglib/fileref.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>

#include <wx/string.h>

#include "core/tags/container_layout.h"

// One entry per field (frame, comment field, item), sorted.
using TagSnapshot = std::vector<std::string>;

// The tag of `kind` (TagLib::MPEG::File::ID3v1 or ID3v2) of an MP3 file.
TagSnapshot SnapshotOf(TagLib::MPEG::File& file, TagLib::MPEG::File::TagTypes kind);
// The Vorbis comment of a FLAC or Ogg file (with a FLAC file's pictures and ID3 tags).
TagSnapshot SnapshotOf(TagLib::FileRef& file);
TagSnapshot SnapshotOf(TagLib::MP4::File& file);

// The bytes of the fields of a snapshot.
uint64_t SnapshotBytes(const TagSnapshot& snapshot);

// Why TagLib's reading of the tag a save would rewrite is not the whole tag on disk, as
// `layout` reads it (translated); "" when it is whole.
wxString UnreadTagData(TagLib::MPEG::File& file, TagLib::MPEG::File::TagTypes kind, const ContainerLayout& layout);
wxString UnreadTagData(TagLib::FileRef& file, const ContainerLayout& layout);
wxString UnreadTagData(TagLib::MP4::File& file, const ContainerLayout& layout);
