/*
 * Builds a file's list rows from its tags. ReadFileRows opens the file and hands the stream to
 * ReadOpenedFileRows, which picks a TagLib parser by the extension's kind. An MP3 gives two rows,
 * ID3v2 then ID3v1, from a single MPEG parse; FLAC, Ogg and MP4 each give one row. Every row
 * starts from the name, folder and length cells, and a missing tag or a failed parse passes a null
 * tag to ReadTagField. A file that cannot be opened still gives its rows, through
 * UnreadableFileRows.
 */
#include "core/list/row_builder.h"

#include <memory>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>

#include "core/tags/block_read_stream.h"
#include "core/tags/music_extension.h"
#include "core/tags/music_file.h"
#include "core/tags/tag_fields.h"
#include "core/tags/taglib_files.h"
#include "core/tags/taglib_text.h"

namespace
{
RowCells FileCells(const MusicFile& file, const wxString& length)
{
    RowCells cells;
    cells[ColName] = file.GetFileName();
    cells[ColLength] = length;
    cells[ColPath] = file.GetDirectory();
    return cells;
}

RowCells TagLibTagCells(const MusicFile& file, const TagLib::Tag* tag, const wxString& length)
{
    // Pairs each tag field with its column; being static, the table is built once.
    static const struct
    {
        TagField field;
        MusicColumn column;
    } fields[] = {{TagField::Title, ColTitle}, {TagField::Artist, ColArtist}, {TagField::Album, ColAlbum},
                  {TagField::Year, ColYear},   {TagField::Genre, ColGenre},   {TagField::Track, ColTrack}};
    RowCells cells = FileCells(file, length);
    for (const auto& entry : fields)
        cells[entry.column] = ReadTagField(tag, entry.field);
    return cells;
}

// Both twin rows from one parse: the tag access objects would open the file once per tag.
void ReadMp3Rows(BlockReadStream& stream, const MusicFile& file, const RowSink& addRow)
{
    const std::unique_ptr<TagLib::MPEG::File> mpeg = ParseTagLibStream<TagLib::MPEG::File>(stream);
    // The tags are taken only from a valid parse, so an invalid MP3 gives both rows a null tag.
    const bool valid = mpeg->isValid();
    const wxString length = LengthText(mpeg->audioProperties());
    const TagLib::Tag* v2 = valid && mpeg->hasID3v2Tag() ? mpeg->ID3v2Tag(false) : nullptr;
    const TagLib::Tag* v1 = valid && mpeg->hasID3v1Tag() ? mpeg->ID3v1Tag(false) : nullptr;
    addRow(PageMp3V2, TagLibTagCells(file, v2, length));
    addRow(PageMp3V1, TagLibTagCells(file, v1, length));
}

// The row of a FLAC, Ogg or MP4 file, as its tag access object (single_tag_format.h) reads it.
template <class File>
RowCells SingleTagCells(BlockReadStream& stream, const MusicFile& file)
{
    const std::unique_ptr<File> parsed = ParseTagLibStream<File>(stream);
    // A poor parse passes null for both tag and properties, so the row shows empty tags and the
    // length LengthText gives for null.
    const bool parsedWell = IsParsed(*parsed);
    return TagLibTagCells(file, parsedWell ? parsed->tag() : nullptr,
                          LengthText(parsedWell ? parsed->audioProperties() : nullptr));
}

// The page of the one row of a FLAC, Ogg or MP4 file.
MusicPage SingleTagPage(MusicKind kind)
{
    switch (kind)
    {
    case MusicKind::Flac: return PageFlac;
    case MusicKind::Ogg: return PageOgg;
    // Any kind other than FLAC and Ogg lands on the MP4 page.
    default: return PageMp4;
    }
}
}  // namespace

RowCells FormatRowCells(const MusicFile& file, const MusicFormat& format)
{
    RowCells cells = FileCells(file, format.GetLength());
    // Without a tag, the six tag cells keep their default values; only the name, folder and length
    // are set.
    if (format.HasTag())
    {
        cells[ColTitle] = format.GetTitle();
        cells[ColArtist] = format.GetArtist();
        cells[ColAlbum] = format.GetAlbum();
        cells[ColYear] = format.GetYear();
        cells[ColGenre] = format.GetGenre();
        cells[ColTrack] = format.GetTrack();
    }
    return cells;
}

void UnreadableFileRows(const wxString& path, const RowSink& addRow)
{
    const MusicFile file(path);
    const RowCells cells = FileCells(file, LengthText(nullptr));
    // The same kind test ReadOpenedFileRows makes, so a file that cannot be opened gets the same
    // pages as a readable one.
    const MusicKind kind = KindOfExtension(file.GetExtension());
    if (kind == MusicKind::Mp3)
    {
        addRow(PageMp3V2, cells);
        addRow(PageMp3V1, cells);
    }
    else if (kind != MusicKind::None)
    {
        addRow(SingleTagPage(kind), cells);
    }
}

void ReadFileRows(const wxString& path, const RowSink& addRow)
{
    // Other extensions return before any open, so files that are not music cost no system call
    // here.
    if (KindOfExtension(LowerExtension(path)) == MusicKind::None)
        return;
    // The same TagLib objects the tag access objects open, over a stream that reads the file
    // in a few large pieces.
    const std::unique_ptr<BlockReadStream> stream = BlockReadStream::Open(std::string(path.fn_str().data()));
    ReadOpenedFileRows(path, stream.get(), addRow);
}

void ReadOpenedFileRows(const wxString& path, BlockReadStream* stream, const RowSink& addRow)
{
    const MusicFile file(path);
    const MusicKind kind = KindOfExtension(file.GetExtension());
    if (kind == MusicKind::None)
        return;
    // A null stream means the open failed, and the rows still appear with empty tags. MP4 is
    // parsed by its own TagLib class; FLAC and Ogg go through the generic FileRef.
    if (!stream)
        UnreadableFileRows(path, addRow);
    else if (kind == MusicKind::Mp3)
        ReadMp3Rows(*stream, file, addRow);
    else if (kind == MusicKind::Mp4)
        addRow(PageMp4, SingleTagCells<TagLib::MP4::File>(*stream, file));
    else
        addRow(SingleTagPage(kind), SingleTagCells<TagLib::FileRef>(*stream, file));
}
