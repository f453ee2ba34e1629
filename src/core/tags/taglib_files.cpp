#include "core/tags/taglib_files.h"

#include <sys/stat.h>

#include <taglib/id3v2framefactory.h>
#include <taglib/tbytevectorstream.h>

#include "core/tags/unreadable_files.h"

namespace
{
constexpr bool readProperties = true;
constexpr TagLib::AudioProperties::ReadStyle readStyle = TagLib::AudioProperties::Average;

// Whether TagLib may open the file at all. Only a regular file: opening a FIFO blocks until a
// writer comes, and a device such as /dev/zero never ends. Nor a file marked unreadable.
bool MayParse(const wxCharBuffer& name)
{
    struct stat info;
    return stat(name, &info) == 0 && S_ISREG(info.st_mode) && !IsMarkedUnreadable(info);
}

// The bytes a TagLib file reads instead of a file on disk. The stream is a base ahead of the
// file, so that it is built before the file and outlives it.
struct OwnBytes
{
    explicit OwnBytes(const TagLib::ByteVector& bytes = TagLib::ByteVector()) : stream(bytes) {}
    TagLib::ByteVectorStream stream;
};

// An MP3 file over bytes of its own, its tags read but not its audio.
class MemoryMpegFile : private OwnBytes, public TagLib::MPEG::File
{
public:
    explicit MemoryMpegFile(const TagLib::ByteVector& bytes)
        : OwnBytes(bytes), TagLib::MPEG::File(&stream, TagLib::ID3v2::FrameFactory::instance(), false)
    {
    }
};

// What a refused file opens as: a TagLib file over no bytes at all, marked invalid, so that
// every caller sees a file TagLib could not parse.
class RefusedMpegFile : public MemoryMpegFile
{
public:
    RefusedMpegFile() : MemoryMpegFile(TagLib::ByteVector())
    {
        // Over an empty stream TagLib calls an MPEG file valid: it only fails to find frames.
        setValid(false);
    }
};

class RefusedMp4File : private OwnBytes, public TagLib::MP4::File
{
public:
    RefusedMp4File() : TagLib::MP4::File(&stream, false) { setValid(false); }
};
}  // namespace

bool MayOpenWithTagLib(const wxString& path)
{
    return MayParse(path.fn_str());
}

template <>
std::unique_ptr<TagLib::MPEG::File> OpenTagLibFile(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    if (!MayParse(name))
        return std::make_unique<RefusedMpegFile>();
    return std::make_unique<TagLib::MPEG::File>(name.data(), readProperties, readStyle);
}

template <>
std::unique_ptr<TagLib::MPEG::File> ParseTagLibStream(TagLib::IOStream& stream)
{
    return std::make_unique<TagLib::MPEG::File>(&stream, TagLib::ID3v2::FrameFactory::instance(), readProperties,
                                                readStyle);
}

template <>
std::unique_ptr<TagLib::MP4::File> ParseTagLibStream(TagLib::IOStream& stream)
{
    return std::make_unique<TagLib::MP4::File>(&stream, readProperties, readStyle);
}

template <>
std::unique_ptr<TagLib::FileRef> ParseTagLibStream(TagLib::IOStream& stream)
{
    return std::make_unique<TagLib::FileRef>(&stream, readProperties, readStyle);
}

std::unique_ptr<TagLib::MPEG::File> OpenMpegTags(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    if (!MayParse(name))
        return std::make_unique<RefusedMpegFile>();
    return std::make_unique<TagLib::MPEG::File>(name.data(), false);
}

std::unique_ptr<TagLib::MPEG::File> OpenMpegBytes(const std::string& bytes)
{
    return std::make_unique<MemoryMpegFile>(TagLib::ByteVector(bytes.data(), static_cast<unsigned>(bytes.size())));
}

std::unique_ptr<TagLib::MPEG::Properties> ReadMpegAudio(TagLib::MPEG::File& file)
{
    return std::make_unique<TagLib::MPEG::Properties>(&file, readStyle);
}

template <>
std::unique_ptr<TagLib::MP4::File> OpenTagLibFile(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    if (!MayParse(name))
        return std::make_unique<RefusedMp4File>();
    return std::make_unique<TagLib::MP4::File>(name.data(), readProperties, readStyle);
}

template <>
std::unique_ptr<TagLib::FileRef> OpenTagLibFile(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    if (!MayParse(name))
        return std::make_unique<TagLib::FileRef>();
    return std::make_unique<TagLib::FileRef>(name.data(), readProperties, readStyle);
}

bool IsParsed(const TagLib::File& file)
{
    return file.isValid();
}

bool IsParsed(const TagLib::FileRef& file)
{
    return !file.isNull();
}
