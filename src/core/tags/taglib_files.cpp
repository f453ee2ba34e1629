#include "core/tags/taglib_files.h"

namespace
{
constexpr bool readProperties = true;
constexpr TagLib::AudioProperties::ReadStyle readStyle = TagLib::AudioProperties::Average;
}  // namespace

std::unique_ptr<TagLib::MPEG::File> OpenMpegFile(const wxString& path)
{
    return std::make_unique<TagLib::MPEG::File>(path.fn_str().data(), readProperties, readStyle);
}

std::unique_ptr<TagLib::FileRef> OpenFileRef(const wxString& path)
{
    return std::make_unique<TagLib::FileRef>(path.fn_str().data(), readProperties, readStyle);
}

std::unique_ptr<TagLib::MP4::File> OpenMp4File(const wxString& path)
{
    return std::make_unique<TagLib::MP4::File>(path.fn_str().data(), readProperties, readStyle);
}
