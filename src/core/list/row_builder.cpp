#include "core/list/row_builder.h"

#include <memory>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>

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
void ReadMp3Rows(const wxString& path, const MusicFile& file, const RowSink& addRow)
{
    const std::unique_ptr<TagLib::MPEG::File> mpeg = OpenTagLibFile<TagLib::MPEG::File>(path);
    const bool valid = mpeg->isValid();
    const wxString length = LengthText(mpeg->audioProperties());
    const TagLib::Tag* v2 = valid && mpeg->hasID3v2Tag() ? mpeg->ID3v2Tag(false) : nullptr;
    const TagLib::Tag* v1 = valid && mpeg->hasID3v1Tag() ? mpeg->ID3v1Tag(false) : nullptr;
    addRow(PageMp3V2, TagLibTagCells(file, v2, length));
    addRow(PageMp3V1, TagLibTagCells(file, v1, length));
}

void ReadSingleTagRow(const MusicFile& file, MusicPage page, const RowSink& addRow)
{
    addRow(page, FormatRowCells(file, *file.OpenFormat()));
}
}  // namespace

RowCells FormatRowCells(const MusicFile& file, const MusicFormat& format)
{
    RowCells cells = FileCells(file, format.GetLength());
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

void ReadFileRows(const wxString& path, const RowSink& addRow)
{
    const MusicFile file(path);
    switch (KindOfExtension(file.GetExtension()))
    {
    case MusicKind::Mp3: ReadMp3Rows(path, file, addRow); break;
    case MusicKind::Flac: ReadSingleTagRow(file, PageFlac, addRow); break;
    case MusicKind::Ogg: ReadSingleTagRow(file, PageOgg, addRow); break;
    case MusicKind::Mp4: ReadSingleTagRow(file, PageMp4, addRow); break;
    case MusicKind::None: break;
    }
}
