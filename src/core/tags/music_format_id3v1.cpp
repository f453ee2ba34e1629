#include "core/tags/music_format_id3v1.h"

MusicFormatID3V1::MusicFormatID3V1(const wxString& path) : MpegFormat(path, TagLib::MPEG::File::ID3v1)
{
}
