/*
 * Encodes and decodes the length-prefixed messages exchanged between the pool and its readers.
 * AppendMessage frames a request, and AppendAnswerRow writes one row as a page byte, a length and
 * the packed cells. NextMessage splits whole messages off a receive buffer, and IsWellFormedAnswer
 * checks an answer's row framing before anything walks it.
 */
#include "core/list/reader_messages.h"

#include "core/list/packed_row.h"

namespace
{
void AppendLength(std::string& out, size_t length)
{
    // Writes the four low bytes, least significant first: a length of 300 gives 0x2C, 0x01, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        out += char((length >> shift) & 0xff);
}
}  // namespace

uint32_t readermsg::ReadLength(const char* bytes)
{
    uint32_t length = 0;
    // Goes from the last byte down, so the first byte ends up least significant.
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | static_cast<unsigned char>(bytes[i]);
    return length;
}

bool readermsg::IsWellFormedAnswer(std::string_view answer)
{
    for (size_t at = 0; at < answer.size();)
    {
        // A row needs its full five-byte header and a page byte below PageCount.
        if (answer.size() - at < kRowHeaderBytes || static_cast<unsigned char>(answer[at]) >= PageCount)
            return false;
        const size_t length = ReadLength(answer.data() + at + 1);
        if (answer.size() - at - kRowHeaderBytes < length)
            return false;
        at += kRowHeaderBytes + length;
    }
    return true;
}

void AppendMessage(std::string& out, std::string_view message)
{
    AppendLength(out, message.size());
    out += message;
}

void AppendAnswerRow(std::string& answer, MusicPage page, const RowCells& cells)
{
    answer += char(page);
    const size_t lengthAt = answer.size();
    // Writes a placeholder length, patched below once the size of the packed cells is known.
    AppendLength(answer, 0);
    AppendPackedRow(answer, cells);
    const size_t length = answer.size() - lengthAt - 4;
    for (int i = 0; i < 4; ++i)
        answer[lengthAt + size_t(i)] = char((length >> (8 * i)) & 0xff);
}

bool NextMessage(std::string_view buffer, size_t& offset, std::string_view& message, bool& tooLong)
{
    tooLong = false;
    if (buffer.size() - offset < 4)
        return false;
    const size_t length = readermsg::ReadLength(buffer.data() + offset);
    if (length > kMostMessageBytes)
    {
        tooLong = true;
        return false;
    }
    // Subtracting instead of adding cannot overflow. The offset stays put on an incomplete
    // message, so the caller retries once more bytes arrive.
    if (buffer.size() - offset - 4 < length)
        return false;
    message = buffer.substr(offset + 4, length);
    offset += 4 + length;
    return true;
}
