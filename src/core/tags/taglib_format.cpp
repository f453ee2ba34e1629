#include "core/tags/taglib_format.h"

#include <wx/translation.h>

#include "core/tags/safe_save.h"
#include "core/tags/tag_fields.h"
#include "core/tags/taglib_text.h"

namespace
{
unsigned NonNegative(int number)
{
    return number < 0 ? 0u : static_cast<unsigned>(number);
}
}  // namespace

bool AudioSignature::operator==(const AudioSignature& other) const
{
    return hasProperties == other.hasProperties && lengthMs == other.lengthMs && sampleRate == other.sampleRate &&
           channels == other.channels && payloadBytes == other.payloadBytes;
}

TagLibFormat::TagLibFormat(const wxString& path) : m_path(path)
{
}

void TagLibFormat::EnsureParsed() const
{
    if (m_parsed)
        return;
    // Reading the file on first use changes nothing a caller can see but the timing, so the
    // const getters may do it.
    auto& self = const_cast<TagLibFormat&>(*this);
    self.Parse();
    m_parsed = true;
    if (self.m_changes.empty())
        return;
    // A change no tag can take (the file could not be parsed) is dropped, as Change drops it.
    if (FindTag(true))
        self.Replay(m_changes);
    else
        self.m_changes.clear();
}

std::unique_ptr<TagLibFormat> TagLibFormat::OpenParsed(const wxString& path) const
{
    std::unique_ptr<TagLibFormat> other = OpenSameKind(path);
    other->EnsureParsed();
    return other;
}

std::unique_ptr<TagLibFormat> TagLibFormat::OpenRegion(const std::string& region) const
{
    std::unique_ptr<TagLibFormat> other = OpenSameKind(m_path);
    if (!other->ParseRegion(region))
        return nullptr;
    other->m_parsed = true;
    return other;
}

bool TagLibFormat::HasTag() const
{
    EnsureParsed();
    return IsOpen() && TagOnDisk();
}

wxString TagLibFormat::GetArtist() const
{
    EnsureParsed();
    return ReadTagField(FindTag(false), TagField::Artist);
}

wxString TagLibFormat::GetTitle() const
{
    EnsureParsed();
    return ReadTagField(FindTag(false), TagField::Title);
}

wxString TagLibFormat::GetAlbum() const
{
    EnsureParsed();
    return ReadTagField(FindTag(false), TagField::Album);
}

wxString TagLibFormat::GetGenre() const
{
    EnsureParsed();
    return ReadTagField(FindTag(false), TagField::Genre);
}

wxString TagLibFormat::GetTrack() const
{
    EnsureParsed();
    return ReadTagField(FindTag(false), TagField::Track);
}

wxString TagLibFormat::GetYear() const
{
    EnsureParsed();
    return ReadTagField(FindTag(false), TagField::Year);
}

wxString TagLibFormat::GetLength() const
{
    EnsureParsed();
    return LengthText(Audio());
}

void TagLibFormat::SetArtist(const wxString& artist)
{
    Change([text = ToTagLib(artist)](TagLib::Tag& tag) { tag.setArtist(text); });
}

void TagLibFormat::SetTitle(const wxString& title)
{
    Change([text = ToTagLib(title)](TagLib::Tag& tag) { tag.setTitle(text); });
}

void TagLibFormat::SetAlbum(const wxString& album)
{
    Change([text = ToTagLib(album)](TagLib::Tag& tag) { tag.setAlbum(text); });
}

void TagLibFormat::SetGenre(const wxString& genre)
{
    Change([text = ToTagLib(genre)](TagLib::Tag& tag) { tag.setGenre(text); });
}

void TagLibFormat::SetTrack(int track)
{
    Change([number = NonNegative(track)](TagLib::Tag& tag) { tag.setTrack(number); });
}

void TagLibFormat::SetYear(int year)
{
    Change([number = NonNegative(year)](TagLib::Tag& tag) { tag.setYear(number); });
}

void TagLibFormat::Change(TagChange change)
{
    // Before the file is read the change is only recorded; the parse applies it.
    if (!m_parsed)
    {
        m_changes.push_back(std::move(change));
        return;
    }
    if (TagLib::Tag* tag = FindTag(true))
    {
        change(*tag);
        m_changes.push_back(std::move(change));
    }
}

void TagLibFormat::Replay(const std::vector<TagChange>& changes)
{
    if (TagLib::Tag* tag = FindTag(true))
        for (const TagChange& change : changes)
            change(*tag);
}

AudioSignature TagLibFormat::Signature() const
{
    AudioSignature signature;
    if (const TagLib::AudioProperties* audio = Audio())
    {
        signature.hasProperties = true;
        signature.lengthMs = audio->lengthInMilliseconds();
        signature.sampleRate = audio->sampleRate();
        signature.channels = audio->channels();
    }
    signature.payloadBytes = AudioPayloadSize();
    return signature;
}

// A fresh parse of the file to save (or of its copy), with the changes applied.
class TagLibFormat::PreparedSave : public TagWriter
{
public:
    PreparedSave(const TagLibFormat& owner, std::unique_ptr<TagLibFormat> file)
        : m_owner(owner), m_file(std::move(file))
    {
        m_file->Replay(owner.m_changes);
        m_tagExpected = m_file->TagSurvivesWrite();
        m_expected = m_file->Snapshot();
    }

    std::optional<TagOverwrite> SameSizeWrite() override { return m_file->SameSizeWrite(); }

    bool Write() override
    {
        // Measured on the bytes about to be rewritten, before TagLib changes them. The changes
        // replayed in memory leave it alone: TagLib places the audio by the tag on disk.
        m_audio = m_file->Signature();
        const bool written = m_file->WriteTag();
        // TagLib writes through a buffered stream, which reaches the file when it is closed.
        m_file.reset();
        return written;
    }

    bool Check(const wxString& written, wxString& why) override
    {
        m_reread = m_owner.OpenParsed(written);
        if (!m_reread->IsOpen() || m_reread->Signature() != m_audio)
            return Unsaved(why);
        return HoldsTheChangedTag(*m_reread, why);
    }

    bool CheckRegion(const std::string& region, wxString& why) override
    {
        m_reread = m_owner.OpenRegion(region);
        return m_reread ? HoldsTheChangedTag(*m_reread, why) : Unsaved(why);
    }

    uint64_t TagBytes() const override { return SnapshotBytes(m_expected); }

    // What the check read back: the file, or the region an overwrite wrote.
    TagLibFormat& Reread() { return *m_reread; }

private:
    static bool Unsaved(wxString& why)
    {
        why = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
        return false;
    }

    bool HoldsTheChangedTag(TagLibFormat& written, wxString& why) const
    {
        if (written.TagOnDisk() != m_tagExpected)
            return Unsaved(why);
        if (written.Snapshot() != m_expected)
        {
            why = wxGetTranslation(wxS("This file holds tag data Kestrel cannot write back as it was; saving would "
                                       "lose it. The file was left as it was."));
            return false;
        }
        return true;
    }

    const TagLibFormat& m_owner;
    std::unique_ptr<TagLibFormat> m_file;
    std::unique_ptr<TagLibFormat> m_reread;
    AudioSignature m_audio;
    bool m_tagExpected = true;
    // The tag as it should read back: the fields on disk with the changes applied.
    TagSnapshot m_expected;
};

wxString TagLibFormat::SaveObstacle() const
{
    EnsureParsed();
    if (!IsOpen())
        return wxGetTranslation(wxS("The file could not be read, so its tag cannot be saved."));
    return RewriteObstacle(m_path);
}

bool TagLibFormat::Save()
{
    m_saveError.clear();
    const wxString unreadable = wxGetTranslation(wxS("The file could not be read, so its tag cannot be saved."));
    // Changes made before the file was read need no parse here: the save reads the file under
    // its lock anyway.
    if (m_parsed || m_changes.empty())
    {
        EnsureParsed();
        if (!IsOpen())
        {
            m_saveError = unreadable;
            return false;
        }
        if (m_changes.empty())
            return true;
    }

    TagRewrite rewrite;
    rewrite.open = [this, &unreadable](const wxString& file, const ContainerLayout& layout,
                          wxString& error) -> std::unique_ptr<TagWriter> {
        std::unique_ptr<TagLibFormat> fresh = OpenParsed(file);
        if (!fresh->IsOpen())
        {
            error = unreadable;
            return nullptr;
        }
        error = fresh->UnreadTagData(layout);
        if (!error.empty())
            return nullptr;
        return std::make_unique<PreparedSave>(*this, std::move(fresh));
    };
    std::unique_ptr<TagWriter> checked;
    if (!RewriteFileSafely(m_path, rewrite, m_saveError, checked))
    {
        // A file TagLib cannot read is reported as such, whatever stopped the save first.
        EnsureParsed();
        if (!IsOpen())
            m_saveError = unreadable;
        return false;
    }
    m_changes.clear();
    if (checked)
    {
        TakeFileFrom(static_cast<PreparedSave&>(*checked).Reread());
        m_parsed = true;
    }
    else
    {
        // Read again on first use, so that the getters show what is stored.
        m_parsed = false;
    }
    return true;
}
