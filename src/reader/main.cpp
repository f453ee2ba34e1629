// kestrel-reader: reads the tags of music files for the folder scan and `kestrel-cli list`, in
// a process of its own, so that a file that crashes TagLib or makes it run away takes only
// this process down. The reader pool starts it with a socket as standard input
// (core/list/reader_pool.h); it is not meant to be run by hand.
//
//   kestrel-reader --memory-limit BYTES

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <wx/init.h>

#include "core/app/file_name_encoding.h"
#include "core/list/reader_service.h"

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--memory-limit") != 0)
    {
        std::fprintf(stderr, "usage: kestrel-reader --memory-limit BYTES (started by Kestrel, not by hand)\n");
        return 2;
    }
    LimitReaderProcess(std::strtoull(argv[2], nullptr, 10));
    // The paths of the requests name their files as the program that sent them does.
    UseLosslessFileNames();
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 1;
    return ServeRowRequests(0);
}
