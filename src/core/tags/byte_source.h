#pragma once
// The bytes of a file as the container readers see them: read at an offset, never all at
// once, from an open file or (for the fuzzing target) from memory.

#include <cstdint>
#include <string>

class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    // The `count` bytes at `at`; false when they are not all there.
    virtual bool Read(uint64_t at, size_t count, std::string& bytes) const = 0;
};

class FileBytes : public ByteSource
{
public:
    // `fd` stays the caller's; its size is taken now.
    explicit FileBytes(int fd);
    uint64_t Size() const override { return m_size; }
    bool Read(uint64_t at, size_t count, std::string& bytes) const override;

private:
    int m_fd;
    uint64_t m_size = 0;
};

class MemoryBytes : public ByteSource
{
public:
    MemoryBytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint64_t Size() const override { return m_size; }
    bool Read(uint64_t at, size_t count, std::string& bytes) const override;

private:
    const uint8_t* m_data;
    size_t m_size;
};
