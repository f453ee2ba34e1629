#pragma once
// Opening a file through TagLib the one way the program does it: by its file-system name,
// with audio properties read at average accuracy. The objects parse the file at once.

#include <memory>
#include <string>

#include <taglib/fileref.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegproperties.h>

#include <wx/string.h>

// File is TagLib::MPEG::File, TagLib::MP4::File or TagLib::FileRef (which picks the file type
// from the extension of the path).
template <class File>
std::unique_ptr<File> OpenTagLibFile(const wxString& path);

template <>
std::unique_ptr<TagLib::MPEG::File> OpenTagLibFile(const wxString& path);
template <>
std::unique_ptr<TagLib::MP4::File> OpenTagLibFile(const wxString& path);
template <>
std::unique_ptr<TagLib::FileRef> OpenTagLibFile(const wxString& path);

// The same over a stream the caller keeps open for the life of the object (a BlockReadStream,
// which has already refused what MayOpenWithTagLib refuses).
template <class File>
std::unique_ptr<File> ParseTagLibStream(TagLib::IOStream& stream);

template <>
std::unique_ptr<TagLib::MPEG::File> ParseTagLibStream(TagLib::IOStream& stream);
template <>
std::unique_ptr<TagLib::MP4::File> ParseTagLibStream(TagLib::IOStream& stream);
template <>
std::unique_ptr<TagLib::FileRef> ParseTagLibStream(TagLib::IOStream& stream);

// An MP3 file with its tags read but not its audio: saving a tag never needs the audio
// properties, and reading them is a good part of the cost of opening the file.
std::unique_ptr<TagLib::MPEG::File> OpenMpegTags(const wxString& path);
// An MP3 file over a copy of `bytes` instead of a file on disk, its tags read but not its
// audio: what the region of a tag holds, read back after a write.
std::unique_ptr<TagLib::MPEG::File> OpenMpegBytes(const std::string& bytes);
// The audio properties of such a file, as OpenTagLibFile would have read them.
std::unique_ptr<TagLib::MPEG::Properties> ReadMpegAudio(TagLib::MPEG::File& file);

// Whether TagLib may open the file at all: a regular file (opening a FIFO blocks until a
// writer comes, and a device such as /dev/zero never ends) that is not marked unreadable
// (unreadable_files.h). The functions above open nothing else; code that builds TagLib file
// objects itself asks first.
bool MayOpenWithTagLib(const wxString& path);

// Whether TagLib could parse the file it opened.
bool IsParsed(const TagLib::File& file);
bool IsParsed(const TagLib::FileRef& file);
