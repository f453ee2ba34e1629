// The baseline of the scan benchmark: the least work a scan can do. Walks a folder tree,
// opens every music file once with TagLib and reads its seven fields; prints the seconds.
//
//   taglib_read_loop FOLDER

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: taglib_read_loop FOLDER\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1], fs::directory_options::skip_permission_denied))
    {
        if (!entry.is_regular_file())
            continue;
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (ext == ".mp3" || ext == ".flac" || ext == ".ogg" || ext == ".m4a" || ext == ".aac" || ext == ".m4p")
            paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());

    size_t checksum = 0;  // keeps the reads from being optimised away
    for (const auto& path : paths)
    {
        TagLib::FileRef file(path.c_str(), true, TagLib::AudioProperties::Average);
        if (const TagLib::Tag* tag = file.tag())
        {
            checksum += tag->title().size() + tag->artist().size() + tag->album().size() + tag->genre().size() +
                        tag->year() + tag->track();
        }
        if (const TagLib::AudioProperties* props = file.audioProperties())
            checksum += unsigned(props->lengthInSeconds());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("files %zu seconds %.3f checksum %zu\n", paths.size(), seconds, checksum);
    return 0;
}
