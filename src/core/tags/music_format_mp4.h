#pragma once
// The tag of an MP4/AAC file ("m4a", "aac", "m4p").

#include "core/tags/single_tag_format.h"

class MusicFormatMP4 : public SingleTagFormat<TagLib::MP4::File>
{
public:
    explicit MusicFormatMP4(const wxString& path);

protected:
    std::unique_ptr<TagLibFormat> OpenSameKind(const wxString& path) const override;
};
