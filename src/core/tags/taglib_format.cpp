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

bool TagLibFormat::WriteChangesTo(const wxString& file, bool& tagExpected, AudioSignature& audio) const
{
    std::unique_ptr<TagLibFormat> target = OpenSameKind(file);
    if (!target->IsOpen())
        return false;
    // Measured on the bytes about to be rewritten: another program may have changed the file
    // since this object read it, and a rewrite in place changes the very file it reads.
    audio = target->Signature();
    target->Replay(m_changes);
    tagExpected = target->TagSurvivesWrite();
    return target->WriteTag();
}

bool TagLibFormat::HoldsChanges(const wxString& file, const AudioSignature& audio, bool tagExpected) const
{
    std::unique_ptr<TagLibFormat> written = OpenSameKind(file);
    return written->IsOpen() && written->Signature() == audio && written->TagOnDisk() == tagExpected;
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

    AudioSignature audio;
    bool tagExpected = true;
    TagRewrite rewrite;
    rewrite.write = [&](const wxString& file) { return WriteChangesTo(file, tagExpected, audio); };
    rewrite.check = [&](const wxString& file) { return HoldsChanges(file, audio, tagExpected); };
    rewrite.overwrite = SameSizeWrite();
    // The overwritten file is checked by reading it back into this object, which the getters
    // need after a save anyway. Its audio needs no check: neither its bytes nor the place and
    // length of the tag beside them changed, and TagLib's view of the audio rests on nothing else.
    bool reread = false;
    rewrite.checkOverwrite = [&] {
        Reopen();
        reread = true;
        return IsOpen() && TagOnDisk();
    };
    if (!RewriteFileSafely(m_path, rewrite, m_saveError))
    {
        // The old bytes are back on disk; the object goes back to them plus the pending changes.
        if (reread)
        {
            Reopen();
            Replay(m_changes);
        }
        return false;
    }
    m_changes.clear();
    if (!reread)
        Reopen();
    return true;
}
