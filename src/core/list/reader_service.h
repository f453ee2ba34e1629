#pragma once
// The reader process's side of the reader pool (reader_pool.h): kestrel-reader is little
// more than these two calls.

// Lowers this process's limits before it reads any file: at most `memoryLimitBytes` of address
// space (0: no limit), no core files, no file descriptors but the standard three, and death
// with the process that started it.
void LimitReaderProcess(unsigned long long memoryLimitBytes);

// Greets the pool on `socket`, then answers each request with the rows of its file
// (reader_messages.h) until the pool closes the socket. The process's exit status: 0 when the
// pool closed it, 1 when the socket failed or a request was malformed.
int ServeRowRequests(int socket);
