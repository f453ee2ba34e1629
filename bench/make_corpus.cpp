// Builds a realistic music library for the benchmarks from one small template file per format:
// Artist/Year - Album/NN - Title.ext folders, about 70% MP3 with both ID3 tags (one in ten
// with an embedded cover of about 35 KB), 15% FLAC, 10% Ogg Vorbis, 5% M4A, accented and
// non-Latin names, some upper-case extensions, and non-music files beside the music.
//
//   make_corpus COUNT DEST [TEMPLATE_DIR]
//
// TEMPLATE_DIR holds template.mp3, template.flac, template.ogg, template.m4a and cover.jpg.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>

#include <sys/stat.h>

namespace
{

// Builds the corpus by copying each format's template bytes to a new path and then tagging that
// copy in place with TagLib, so every file shares its template's audio and differs only in name
// and tags. main draws every artist, album and track from one fixed-seed generator, so the same
// COUNT and templates give the same tree on each run, as long as the order of draws stays the
// same. Name and Word make the texts, MakeDirs and WriteAll lay down folders and bytes, and TagMp3
// or TagOther write the tags. All templates are read before anything is written, so a missing one
// stops the run with exit code 2 and leaves DEST untouched.
const char* const kSyllables[] = {"ka", "ré",  "lo", "mi", "sø",  "tä",   "ven", "dra", "ñu", "pel", "zo", "ÿs",
                                  "be", "qua", "li", "mo", "рок", "ночь", "音",  "楽",  "ha", "ru",  "ö",  "ça"};

std::string Word(std::mt19937& rng, int syllables)
{
    // The index runs over all 24 syllables, 0 to 23.
    std::uniform_int_distribution<size_t> pick(0, std::size(kSyllables) - 1);
    std::string word;
    for (int i = 0; i < syllables; ++i)
        word += kSyllables[pick(rng)];
    // Only an ASCII first letter is upper-cased; a word starting with a multi-byte syllable such
    // as "ÿs" or "рок" keeps its bytes unchanged, which avoids breaking the UTF-8.
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        word[0] = char(word[0] - 'a' + 'A');
    return word;
}

std::string Name(std::mt19937& rng)
{
    std::uniform_int_distribution<int> len(2, 3);
    std::uniform_int_distribution<int> words(1, 3);
    std::string name;
    // Gives one to three words of two or three syllables each, joined by single spaces, for
    // example "Kamilo Sødra" for two words.
    for (int w = words(rng); w > 0; --w)
        name += (name.empty() ? "" : " ") + Word(rng, len(rng));
    return name;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "make_corpus: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Checking after the write catches both a failed open and a failed write, and either ends the
    // run with exit code 1.
    if (!out)
    {
        std::fprintf(stderr, "make_corpus: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

void MakeDirs(const std::string& path)
{
    // The search starts at index 1 so that the leading slash of an absolute path does not yield an
    // empty prefix. Every prefix ending before a slash is created, then the whole path once find
    // returns npos: "out/A/2001 - B" creates "out", "out/A" and "out/A/2001 - B". Existing folders
    // are fine because mkdir's result is ignored.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1))
    {
        mkdir(path.substr(0, slash).c_str(), 0755);
        if (slash == std::string::npos)
            break;
    }
}

struct Track
{
    std::string title, artist, album, genre;
    unsigned year, number;
};

void Tag(TagLib::Tag* tag, const Track& t)
{
    tag->setTitle(TagLib::String(t.title, TagLib::String::UTF8));
    tag->setArtist(TagLib::String(t.artist, TagLib::String::UTF8));
    tag->setAlbum(TagLib::String(t.album, TagLib::String::UTF8));
    tag->setGenre(TagLib::String(t.genre, TagLib::String::UTF8));
    tag->setYear(t.year);
    tag->setTrack(t.number);
}

void TagMp3(const std::string& path, const Track& t, const TagLib::ByteVector* cover)
{
    TagLib::MPEG::File file(path.c_str(), false);
    Tag(file.ID3v2Tag(true), t);
    Tag(file.ID3v1Tag(true), t);
    if (cover)
    {
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setMimeType("image/jpeg");
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setPicture(*cover);
        file.ID3v2Tag()->addFrame(frame);
    }
    // Both tags are written, the ID3v2 one as version 2.4.
    file.save(TagLib::MPEG::File::ID3v1 | TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
              TagLib::File::DoNotDuplicate);
}

void TagOther(const std::string& path, const Track& t)
{
    TagLib::FileRef file(path.c_str(), false);
    if (file.isNull() || !file.tag())
    {
        std::fprintf(stderr, "make_corpus: cannot tag %s\n", path.c_str());
        std::exit(1);
    }
    Tag(file.tag(), t);
    file.save();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: make_corpus COUNT DEST [TEMPLATE_DIR]\n");
        return 2;
    }
    // A COUNT that is not a number reads as 0, which makes no files.
    const long count = std::atol(argv[1]);
    const std::string dest = argv[2];
    const std::string templates = argc > 3 ? argv[3] : "bench/templates";
    const std::string mp3 = ReadAll(templates + "/template.mp3");
    const std::string flac = ReadAll(templates + "/template.flac");
    const std::string ogg = ReadAll(templates + "/template.ogg");
    const std::string m4a = ReadAll(templates + "/template.m4a");
    const std::string coverBytes = ReadAll(templates + "/cover.jpg");
    const TagLib::ByteVector cover(coverBytes.data(), unsigned(coverBytes.size()));
    const char* const genres[] = {"Rock", "Jazz", "Pop", "Classical", "Chanson", "Electronic"};

    std::mt19937 rng(20261213);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> albumSize(8, 14);
    long made = 0;
    while (made < count)
    {
        const std::string artist = Name(rng);
        // Each artist gets one to four albums; both loops stop as soon as made reaches count, so
        // the last album can be short.
        for (int albums = 1 + percent(rng) % 4; albums > 0 && made < count; --albums)
        {
            // Years fall between 1960 and 2024, and the track number starts at 0 so the first
            // track is 01.
            Track t{"", artist, Name(rng), genres[percent(rng) % 6], unsigned(1960 + percent(rng) % 65), 0};
            const std::string folder = dest + "/" + artist + "/" + std::to_string(t.year) + " - " + t.album;
            MakeDirs(folder);
            WriteAll(folder + "/cover.jpg", coverBytes);
            WriteAll(folder + "/notes.txt", "ripped for the benchmark corpus\n");
            for (int n = albumSize(rng); n > 0 && made < count; --n, ++made)
            {
                t.number++;
                t.title = Name(rng);
                const int kind = percent(rng);
                // About one file in twenty gets an upper-case extension.
                const bool upper = percent(rng) < 5;
                char prefix[8];
                // The widest prefix, "14 - ", takes 6 of the 8 bytes with its terminator.
                std::snprintf(prefix, sizeof prefix, "%02u - ", t.number);
                std::string path = folder + "/" + prefix + t.title;
                // A kind of 0 to 69 gives MP3, 70 to 84 FLAC, 85 to 94 Ogg and 95 to 99 M4A.
                if (kind < 70)
                {
                    path += upper ? ".MP3" : ".mp3";
                    WriteAll(path, mp3);
                    // About one MP3 in ten gets the embedded front cover.
                    TagMp3(path, t, percent(rng) < 10 ? &cover : nullptr);
                }
                else
                {
                    const std::string* bytes = kind < 85 ? &flac : kind < 95 ? &ogg : &m4a;
                    const char* ext = kind < 85   ? (upper ? ".FLAC" : ".flac")
                                      : kind < 95 ? (upper ? ".OGG" : ".ogg")
                                                  : (upper ? ".M4A" : ".m4a");
                    path += ext;
                    WriteAll(path, *bytes);
                    TagOther(path, t);
                }
            }
        }
    }
    std::printf("%ld music files under %s\n", made, dest.c_str());
    return 0;
}
