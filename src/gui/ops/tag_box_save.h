#pragma once
// The save button of a tag box: after the user confirms, the fields that do not show their
// placeholder are written into every file selected in the list; each row then shows what its
// file holds, failed rows are marked, and one message counts the failures.

class MaListe;
class TagBox;

// `tagVersion` as MusicFile::OpenFormat takes it: 0 the ID3v1 tag of an MP3 file (the only
// tag of the other formats), 1 the ID3v2 tag.
void SaveTagBoxIntoSelection(const TagBox& box, MaListe& list, int tagVersion);
