/*
 * Builds the genre list from a fixed table of wide-character names in ID3v1 number order. Each
 * name's position is its number, so inserting or reordering entries changes which genre every
 * number means. New names belong at the end only.
 */
#include "core/tags/genre_names.h"

namespace
{
const wchar_t* names[] = {
    L"Blues", L"ClassicRock", L"Country", L"Dance", L"Disco", L"Funk",
    L"Grunge", L"Hip-Hop", L"Jazz", L"Metal", L"NewAge", L"Oldies",
    L"Other", L"Pop", L"R&B", L"Rap", L"Reggae", L"Rock",
    L"Techno", L"Industrial", L"Alternative", L"Ska", L"Death Metal", L"Pranks",
    L"Soundtrack", L"Euro-Techno", L"Ambient", L"Trip-Hop", L"Vocal", L"Jazz+Funk",
    L"Fusion", L"Trance", L"Classical", L"Instrumental", L"Acid", L"House",
    L"Game", L"SoundClip", L"Gospel", L"Noise", L"AlternRock", L"Bass",
    L"Soul", L"Punk", L"Space", L"Meditative", L"InstrumentalPop", L"InstrumentalRock",
    L"Ethnic", L"Gothic", L"Darkwave", L"Techno-Industrial", L"Electronic", L"Pop-Folk",
    L"Eurodance", L"Dream", L"SouthernRock", L"Comedy", L"Cult", L"Gangsta",
    L"Top40", L"ChristianRap", L"Pop/Funk", L"Jungle", L"NativeAmerican", L"Cabaret",
    L"NewWave", L"Psychadelic", L"Rave", L"Showtunes", L"Trailer", L"Lo-Fi",
    L"Tribal", L"AcidPunk", L"AcidJazz", L"Polka", L"Retro", L"Musical",
    L"Rock & Roll", L"HardRock", L"Folk", L"Folk-Rock", L"NationalFolk", L"Swing",
    L"FastFusion", L"Bebob", L"Latin", L"Revival", L"Celtic", L"Bluegrass",
    L"Avantgarde", L"GothicRock", L"ProgressiveRock", L"PsychedelicRock", L"SymphonicRock", L"SlowRock",
    L"BigBand", L"Chorus", L"EasyListening", L"Acoustic", L"Humour", L"Speech",
    L"Chanson", L"Opera", L"ChamberMusic", L"Sonata", L"Symphony", L"BootyBass",
    L"Primus", L"PornGroove", L"Satire", L"SlowJam", L"Club", L"Tango",
    L"Samba", L"Folklore", L"Ballad", L"PowerBallad", L"RhythmicSoul", L"Freestyle",
    L"Duet", L"PunkRock", L"DrumSolo", L"Acapella", L"Euro-House", L"DanceHall",
};
}  // namespace

// The length is taken from the table itself, so the array grows with any name added. It is built
// at program start, as one wxString per entry.
const wxArrayString genreNames(sizeof(names) / sizeof(names[0]), names);
