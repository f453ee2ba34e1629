#pragma once
// The Xiph comment of an Ogg Vorbis file, through TagLib's generic file reference, which
// picks the file type from the extension.

#include "core/tags/single_tag_format.h"

class MusicFormatOGG : public SingleTagFormat<TagLib::FileRef>
{
public:
    explicit MusicFormatOGG(const wxString& path);

protected:
    std::unique_ptr<TagLibFormat> OpenSameKind(const wxString& path) const override;
};
