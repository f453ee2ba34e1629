#pragma once
// The tag of an MP4/AAC file ("m4a", "aac", "m4p").

#include <memory>

#include <taglib/mp4file.h>

#include "core/tags/taglib_format.h"

class MusicFormatMP4 : public TagLibFormat
{
public:
    explicit MusicFormatMP4(const wxString& path);

protected:
    bool IsOpen() const override;
    TagLib::Tag* FindTag(bool create) const override;
    bool TagOnDisk() const override;
    const TagLib::AudioProperties* Audio() const override;
    bool WriteTag() override;
    std::unique_ptr<TagLibFormat> OpenSameKind(const wxString& path) const override;
    void Reopen() override;

private:
    std::unique_ptr<TagLib::MP4::File> m_file;
};
