#pragma once
// File systems the folder walk never enters: the kernel's views of itself (proc, sysfs,
// devtmpfs and the like). They hold no music, and some are endless: /proc/self/root leads back
// to "/", and /dev/zero never ends.

#include <string>

#include <sys/types.h>

// Whether `folder`, on device `device`, belongs to such a file system.
bool IsPseudoFileSystem(const std::string& folder, dev_t device);
