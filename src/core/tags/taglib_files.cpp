#include "core/tags/taglib_files.h"

namespace
{
constexpr bool readProperties = true;
constexpr TagLib::AudioProperties::ReadStyle readStyle = TagLib::AudioProperties::Average;
}  // namespace

template <>
std::unique_ptr<TagLib::MPEG::File> OpenTagLibFile(const wxString& path)
{
    return std::make_unique<TagLib::MPEG::File>(path.fn_str().data(), readProperties, readStyle);
}

std::unique_ptr<TagLib::MPEG::File> OpenMpegTags(const wxString& path)
{
    return std::make_unique<TagLib::MPEG::File>(path.fn_str().data(), false);
}

std::unique_ptr<TagLib::MPEG::Properties> ReadMpegAudio(TagLib::MPEG::File& file)
{
    return std::make_unique<TagLib::MPEG::Properties>(&file, readStyle);
}

template <>
std::unique_ptr<TagLib::MP4::File> OpenTagLibFile(const wxString& path)
{
    return std::make_unique<TagLib::MP4::File>(path.fn_str().data(), readProperties, readStyle);
}

template <>
std::unique_ptr<TagLib::FileRef> OpenTagLibFile(const wxString& path)
{
    return std::make_unique<TagLib::FileRef>(path.fn_str().data(), readProperties, readStyle);
}

bool IsParsed(const TagLib::File& file)
{
    return file.isValid();
}

bool IsParsed(const TagLib::FileRef& file)
{
    return !file.isNull();
}
