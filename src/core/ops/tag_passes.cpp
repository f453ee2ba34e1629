/*
 * Lists the tag versions a batch write goes to for one file.
 */
#include "core/ops/tag_passes.h"

#include "core/tags/music_extension.h"

std::vector<int> TagVersionsToWrite(const wxString& path, int firstVersion, bool bothMp3Tags)
{
    // 1 - firstVersion is the other ID3 tag: a first version of 1 gives {1, 0}.
    if (bothMp3Tags && KindOfExtension(LowerExtension(path)) == MusicKind::Mp3)
        return {firstVersion, 1 - firstVersion};
    return {firstVersion};
}
