#pragma once
// A file with one tag, which TagLib hands out through tag(): Ogg Vorbis and FLAC through the
// generic file reference, MP4 through its own file class. A file TagLib could not parse has
// no tag, and none can be made, so setters then do nothing.

#include <memory>

#include "core/tags/taglib_files.h"
#include "core/tags/taglib_format.h"

template <class File>
class SingleTagFormat : public TagLibFormat
{
protected:
    explicit SingleTagFormat(const wxString& path) : TagLibFormat(path) {}

    bool IsOpen() const override { return IsParsed(*m_file); }
    TagLib::Tag* FindTag(bool) const override { return IsOpen() ? m_file->tag() : nullptr; }
    bool TagOnDisk() const override { return FindTag(false) != nullptr; }
    const TagLib::AudioProperties* Audio() const override { return IsOpen() ? m_file->audioProperties() : nullptr; }
    bool WriteTag() override { return m_file->save(); }
    void Parse() override { m_file = OpenTagLibFile<File>(Path()); }
    void TakeFileFrom(TagLibFormat& other) override { m_file = std::move(static_cast<SingleTagFormat&>(other).m_file); }
    wxString UnreadTagData(const ContainerLayout& layout) override { return ::UnreadTagData(*m_file, layout); }
    TagSnapshot Snapshot() override { return SnapshotOf(*m_file); }

private:
    std::unique_ptr<File> m_file;
};
