#include "core/tags/music_format_id3v2.h"

MusicFormatID3V2::MusicFormatID3V2(const wxString& path) : MpegFormat(path, TagLib::MPEG::File::ID3v2)
{
}
