#pragma once
// The messages between the list's reader pool (reader_pool.h) and its reader processes, over
// a stream socket. Every message is a length (four bytes, little-endian) and that many bytes.
// - From the pool, a request: the path of one file, as UTF-8.
// - From a reader, first its greeting (kReaderGreeting), then one answer per request, in the
//   order of the requests: the file's rows, each its page (one byte), the length of its
//   packed cells (four bytes, little-endian) and the packed cells (packed_row.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <wx/string.h>

#include "core/list/music_row.h"

// A reader's first message; a reader that sends anything else is not one this program knows.
constexpr std::string_view kReaderGreeting = "kestrel-reader 1";

// The longest message either side accepts: far beyond any path or any file's rows, so that
// a reader gone astray cannot make the pool hold unbounded data.
constexpr size_t kMostMessageBytes = 64u << 20;

void AppendMessage(std::string& out, std::string_view message);
void AppendAnswerRow(std::string& answer, MusicPage page, const RowCells& cells);

// Takes the first whole message off the front of `buffer` from `offset` on: on true,
// `message` is it and `offset` moved past it. False when no whole message is there yet, or
// when the length is beyond kMostMessageBytes (then `tooLong` is set).
bool NextMessage(std::string_view buffer, size_t& offset, std::string_view& message, bool& tooLong);

// Whether `answer` is a well-formed sequence of rows; then calls f(page, packed cells) for
// each. Nothing is called for a malformed answer.
template <typename F>
bool ForEachAnswerRow(std::string_view answer, F&& f);

namespace readermsg
{
uint32_t ReadLength(const char* bytes);
bool IsWellFormedAnswer(std::string_view answer);
constexpr size_t kRowHeaderBytes = 5;
}  // namespace readermsg

template <typename F>
bool ForEachAnswerRow(std::string_view answer, F&& f)
{
    if (!readermsg::IsWellFormedAnswer(answer))
        return false;
    for (size_t at = 0; at < answer.size();)
    {
        const MusicPage page = MusicPage(static_cast<unsigned char>(answer[at]));
        const size_t length = readermsg::ReadLength(answer.data() + at + 1);
        f(page, answer.substr(at + readermsg::kRowHeaderBytes, length));
        at += readermsg::kRowHeaderBytes + length;
    }
    return true;
}
