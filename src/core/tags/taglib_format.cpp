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

bool TagLibFormat::HasTag() const
{
    return IsOpen() && TagOnDisk();
}

wxString TagLibFormat::GetArtist() const
{
    return ReadTagField(FindTag(false), TagField::Artist);
}

wxString TagLibFormat::GetTitle() const
{
    return ReadTagField(FindTag(false), TagField::Title);
}

wxString TagLibFormat::GetAlbum() const
{
    return ReadTagField(FindTag(false), TagField::Album);
}

wxString TagLibFormat::GetGenre() const
{
    return ReadTagField(FindTag(false), TagField::Genre);
}

wxString TagLibFormat::GetTrack() const
{
    return ReadTagField(FindTag(false), TagField::Track);
}

wxString TagLibFormat::GetYear() const
{
    return ReadTagField(FindTag(false), TagField::Year);
}

wxString TagLibFormat::GetLength() const
{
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
        // Measured on the bytes about to be rewritten, before anything changes them.
        m_audio = m_file->Signature();
        m_file->Replay(owner.m_changes);
        m_tagExpected = m_file->TagSurvivesWrite();
        m_expected = m_file->Snapshot();
    }

    std::optional<TagOverwrite> SameSizeWrite() override { return m_file->SameSizeWrite(); }

    bool Write() override
    {
        const bool written = m_file->WriteTag();
        // TagLib writes through a buffered stream, which reaches the file when it is closed.
        m_file.reset();
        return written;
    }

    bool Check(const wxString& written, wxString& why) override
    {
        m_reread = m_owner.OpenSameKind(written);
        if (!m_reread->IsOpen() || m_reread->Signature() != m_audio || m_reread->TagOnDisk() != m_tagExpected)
        {
            why = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
            return false;
        }
        if (m_reread->Snapshot() != m_expected)
        {
            why = wxGetTranslation(wxS("This file holds tag data Kestrel cannot write back as it was; saving would "
                                       "lose it. The file was left as it was."));
            return false;
        }
        return true;
    }

    uint64_t TagBytes() const override { return SnapshotBytes(m_expected); }

    TagLibFormat& Reread() { return *m_reread; }

private:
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
    if (!IsOpen())
        return wxGetTranslation(wxS("The file could not be read, so its tag cannot be saved."));
    return RewriteObstacle(m_path);
}

bool TagLibFormat::Save()
{
    m_saveError.clear();
    if (!IsOpen())
    {
        m_saveError = wxGetTranslation(wxS("The file could not be read, so its tag cannot be saved."));
        return false;
    }
    if (m_changes.empty())
        return true;

    TagRewrite rewrite;
    rewrite.open = [this](const wxString& file, const ContainerLayout& layout,
                          wxString& error) -> std::unique_ptr<TagWriter> {
        std::unique_ptr<TagLibFormat> fresh = OpenSameKind(file);
        if (!fresh->IsOpen())
        {
            error = wxGetTranslation(wxS("The file could not be read, so its tag cannot be saved."));
            return nullptr;
        }
        error = fresh->UnreadTagData(layout);
        if (!error.empty())
            return nullptr;
        return std::make_unique<PreparedSave>(*this, std::move(fresh));
    };
    std::unique_ptr<TagWriter> checked;
    if (!RewriteFileSafely(m_path, rewrite, m_saveError, checked))
        return false;
    m_changes.clear();
    if (checked)
        TakeFileFrom(static_cast<PreparedSave&>(*checked).Reread());
    else
        Reopen();
    return true;
}
