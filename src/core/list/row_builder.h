#pragma once
// The list rows of music files: the cells each list shows for a file, read through the tag
// layer. The lists and `kestrel-cli list` both build their rows here.

#include <functional>

#include <wx/string.h>

#include "core/list/music_row.h"

// Receives one row and the page it belongs on.
using RowSink = std::function<void(MusicPage page, const RowCells& cells)>;

class MusicFile;
class MusicFormat;

// The row of a file as one tag access object reads it (also for rewriting a row after a
// save): the six tag cells only when HasTag, the length in any case.
RowCells FormatRowCells(const MusicFile& file, const MusicFormat& format);

// Hands the rows of one file to addRow: for an MP3 its "MP3 ID3 V2" row then its
// "MP3 ID3 V1" row, both from one parse of the file; for a FLAC, Ogg or MP4 file its one
// row; nothing for any other file. A tag the file does not carry leaves the six tag cells
// empty; a length that cannot be read shows as "?". Unreadable files still give rows.
void ReadFileRows(const wxString& path, const RowSink& addRow);

class BlockReadStream;

// The same for a file already opened as `stream` (null: it could not be opened; see
// BlockReadStream::Open), by a caller that announced it ahead of reading it.
void ReadOpenedFileRows(const wxString& path, BlockReadStream* stream, const RowSink& addRow);

// The rows ReadFileRows gives for a file whose tags could not be read, without opening it:
// the name and the folder, empty tag cells and the length "?".
void UnreadableFileRows(const wxString& path, const RowSink& addRow);
