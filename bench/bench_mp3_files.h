#pragma once
// Shared by the tag-writing benchmarks: a scratch folder of MP3 files made from
// bench/templates/template.mp3, and timing.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

namespace benchfiles
{

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void SetThree(TagLib::Tag* tag, const std::string& values)
{
    tag->setTitle(TagLib::String("Title " + values, TagLib::String::UTF8));
    tag->setArtist(TagLib::String("Artist " + values, TagLib::String::UTF8));
    tag->setAlbum(TagLib::String("Album " + values, TagLib::String::UTF8));
}

// The save of a bare TagLib loop: the ID3v2 tag in place, as version 2.4.
inline bool SaveV2(TagLib::MPEG::File& file)
{
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                     TagLib::File::DoNotDuplicate);
}

// COUNT files of about SIZE_KB (the template's audio repeated) with both ID3 tags, named
// `prefix` + index + ".mp3"; exits when the template cannot be read.
inline std::vector<std::string> MakeMp3Files(const std::filesystem::path& folder, long count, long sizeKb,
                                             const std::string& prefix = "song")
{
    std::filesystem::create_directories(folder);
    // The templates sit beside this file.
    const std::string audio =
        ReadAll((std::filesystem::path(__FILE__).parent_path() / "templates" / "template.mp3").string());
    if (audio.empty())
    {
        std::fprintf(stderr, "cannot read the MP3 template\n");
        std::exit(2);
    }
    std::string bytes;
    while (bytes.size() < size_t(sizeKb) * 1024)
        bytes += audio;
    std::vector<std::string> paths;
    for (long i = 0; i < count; ++i)
    {
        const std::string path = (folder / (prefix + std::to_string(i) + ".mp3")).string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        TagLib::MPEG::File file(path.c_str(), false);
        SetThree(file.ID3v2Tag(true), "start");
        SetThree(file.ID3v1Tag(true), "start");
        file.save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone, TagLib::ID3v2::v4,
                  TagLib::File::DoNotDuplicate);
        paths.push_back(path);
    }
    return paths;
}

inline double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace benchfiles
