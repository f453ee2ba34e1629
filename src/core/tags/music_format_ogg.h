#pragma once
// The Xiph comment of an Ogg Vorbis file, through TagLib's generic file reference, which
// picks the file type from the extension.

#include <memory>

#include <taglib/fileref.h>

#include "core/tags/taglib_format.h"

class MusicFormatOGG : public TagLibFormat
{
public:
    explicit MusicFormatOGG(const wxString& path);

protected:
    bool IsOpen() const override;
    TagLib::Tag* FindTag(bool create) const override;
    bool TagOnDisk() const override;
    const TagLib::AudioProperties* Audio() const override;
    bool WriteTag() override;
    std::unique_ptr<TagLibFormat> OpenSameKind(const wxString& path) const override;
    void Reopen() override;

private:
    std::unique_ptr<TagLib::FileRef> m_ref;
};
