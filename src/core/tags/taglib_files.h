#pragma once
// Opening a file through TagLib the one way the program does it: by its file-system name,
// with audio properties read at average accuracy. The objects parse the file at once.

#include <memory>

#include <taglib/fileref.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>

#include <wx/string.h>

std::unique_ptr<TagLib::MPEG::File> OpenMpegFile(const wxString& path);
// TagLib chooses the file type from the extension of the path.
std::unique_ptr<TagLib::FileRef> OpenFileRef(const wxString& path);
std::unique_ptr<TagLib::MP4::File> OpenMp4File(const wxString& path);
