/*
 * A FLAC object inherits all of its behaviour from the Ogg class unchanged.
 */
#include "core/tags/music_format_flac.h"

MusicFormatFLAC::MusicFormatFLAC(const wxString& path) : MusicFormatOGG(path)
{
}
