#pragma once
// What every TagLib-backed tag access object shares: fields read through TagLib's common
// tag interface, setters remembered so that Save can replay them, and saving through a
// checked copy (see safe_save.h). A concrete class only says which TagLib object it opens
// and which tag of it it addresses.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <taglib/audioproperties.h>
#include <taglib/tag.h>

#include "core/tags/music_format.h"
#include "core/tags/same_size_overwrite.h"
#include "core/tags/tag_snapshot.h"

// What a tag rewrite must leave alone: the audio, as TagLib measures it.
struct AudioSignature
{
    bool hasProperties = false;
    int lengthMs = 0;
    int sampleRate = 0;
    int channels = 0;
    // Size of the audio data, where the format tells it; -1 elsewhere.
    long long payloadBytes = -1;

    bool operator==(const AudioSignature& other) const;
    bool operator!=(const AudioSignature& other) const { return !(*this == other); }
};

class TagLibFormat : public MusicFormat
{
public:
    bool HasTag() const override;
    wxString GetArtist() const override;
    wxString GetTitle() const override;
    wxString GetAlbum() const override;
    wxString GetGenre() const override;
    wxString GetTrack() const override;
    wxString GetYear() const override;
    wxString GetLength() const override;

    void SetArtist(const wxString& artist) override;
    void SetTitle(const wxString& title) override;
    void SetAlbum(const wxString& album) override;
    void SetGenre(const wxString& genre) override;
    void SetTrack(int track) override;
    void SetYear(int year) override;

    // Without any setter called, the file already holds this tag and nothing is written.
    bool Save() override;
    wxString SaveObstacle() const override;

protected:
    // The object reads its file on first use, not when it is made: a save that only writes
    // fields then reads the file once, under the file's lock (see Save).
    explicit TagLibFormat(const wxString& path);

    const wxString& Path() const { return m_path; }

    // Whether TagLib could parse the file.
    virtual bool IsOpen() const = 0;
    // The tag this object addresses; with create, made in memory when the file has none.
    // Null when there is none and none can be made.
    virtual TagLib::Tag* FindTag(bool create) const = 0;
    // Whether the file on disk holds the tag this object addresses.
    virtual bool TagOnDisk() const = 0;
    virtual const TagLib::AudioProperties* Audio() const = 0;
    // TagLib's own save of the addressed tag, into the file this object opened.
    virtual bool WriteTag() = 0;
    // Whether the file holds the tag after WriteTag (TagLib drops an empty ID3 tag).
    virtual bool TagSurvivesWrite() const { return true; }
    // The tag as it stands in memory, as an overwrite of exactly the bytes of the one on
    // disk, when the format can tell before writing that it fits them as TagLib's own save
    // would write it; none otherwise, and Save copies the file.
    virtual std::optional<TagOverwrite> SameSizeWrite() const { return std::nullopt; }
    // Size of the audio data for formats that can tell it, else -1.
    virtual long long AudioPayloadSize() const { return -1; }
    // An object of the same kind on another file: the copy that Save rewrites.
    virtual std::unique_ptr<TagLibFormat> OpenSameKind(const wxString& path) const = 0;
    // Parses the file (again). The other members of a subclass may be used only after this,
    // which the base class calls before it uses any of them.
    virtual void Parse() = 0;
    // Parses `region`, the bytes a same-size overwrite wrote (see SameSizeWrite), as the part
    // of the file that holds this object's tag; false for a format that offers no overwrite.
    virtual bool ParseRegion(const std::string& region) { return false; }
    // Why TagLib's reading of this object's tag is not the whole tag on disk as `layout`
    // reads it; "" when it is.
    virtual wxString UnreadTagData(const ContainerLayout& layout) = 0;
    // Every field of this object's tag, as it stands in memory.
    virtual TagSnapshot Snapshot() = 0;
    // Takes over the parse of `other`, an object of the same kind on the file at this
    // object's path: after a save, what the save's check read is what the file holds.
    virtual void TakeFileFrom(TagLibFormat& other) = 0;

    using TagChange = std::function<void(TagLib::Tag&)>;
    // Applies a change to the tag in memory (made when missing) and records it for Save.
    void Change(TagChange change);

private:
    class PreparedSave;

    // Parses the file unless that was done; the changes recorded before apply to the parse.
    void EnsureParsed() const;
    // A parsed object of the same kind on the file at `path`.
    std::unique_ptr<TagLibFormat> OpenParsed(const wxString& path) const;
    // An object of the same kind over the bytes of an overwritten region; null when the
    // format cannot read one.
    std::unique_ptr<TagLibFormat> OpenRegion(const std::string& region) const;
    // Applies changes to the tag in memory without recording them.
    void Replay(const std::vector<TagChange>& changes);
    AudioSignature Signature() const;

    wxString m_path;
    // The setters' changes since the file was opened, in order. Save applies them to the
    // file as it is on disk at that moment, so that a field another program or window
    // changed meanwhile keeps its new value.
    std::vector<TagChange> m_changes;
    mutable bool m_parsed = false;
};
