#pragma once
// One of the two tags of an MP3 file, over its own TagLib::MPEG::File. The ID3v1 and ID3v2
// classes differ only in the tag they address.

#include <memory>

#include <taglib/mpegfile.h>
#include <taglib/mpegproperties.h>

#include "core/tags/taglib_format.h"

class MpegFormat : public TagLibFormat
{
protected:
    // kind: TagLib::MPEG::File::ID3v1 or ID3v2.
    MpegFormat(const wxString& path, TagLib::MPEG::File::TagTypes kind);

    bool IsOpen() const override;
    TagLib::Tag* FindTag(bool create) const override;
    // TagLib hands out an ID3 tag object even for a file without that tag, so only the
    // file's own answer says whether the tag is on disk.
    bool TagOnDisk() const override;
    const TagLib::AudioProperties* Audio() const override;
    // Writes only the addressed tag: the other tag is neither stripped nor filled from it.
    bool WriteTag() override;
    bool TagSurvivesWrite() const override;
    // Only for a non-empty tag already on disk: TagLib drops an emptied tag, and a new one
    // grows the file.
    std::optional<TagOverwrite> SameSizeWrite() const override;
    // The bytes from the first to the last MPEG frame.
    long long AudioPayloadSize() const override;
    std::unique_ptr<TagLibFormat> OpenSameKind(const wxString& path) const override;
    void Parse() override;
    bool ParseRegion(const std::string& region) override;
    void TakeFileFrom(TagLibFormat& other) override;
    wxString UnreadTagData(const ContainerLayout& layout) override;
    TagSnapshot Snapshot() override;

private:
    // The version the ID3v2 tag is written in: the one it has on disk, so that a save changes
    // no more than its fields and devices that read only 2.3 go on reading it.
    TagLib::ID3v2::Version SavedId3v2Version() const;

    TagLib::MPEG::File::TagTypes m_kind;
    std::unique_ptr<TagLib::MPEG::File> m_file;
    // Read from m_file on first use: showing the length and checking a saved copy need it,
    // saving a tag does not.
    mutable std::unique_ptr<TagLib::MPEG::Properties> m_audio;
    // Whether m_file holds only the region of the tag (ParseRegion), whose audio is in the
    // file on disk.
    bool m_regionOnly = false;
};
