#pragma once
// Free space on the file system of a folder, behind a seam for tests.
#include <cstdint>
#include <functional>
#include <string>

namespace qb::setup {

// Bytes free for the user on the file system that holds dir; a folder that
// does not exist yet is measured at its nearest existing parent. -1 when no
// file system can be asked (the old DiskFree's answer for a missing drive).
std::int64_t DiskFree(const std::string &dir);

// Replaces the measurement (an empty function puts the real one back).
using DiskFreeFunction = std::function<std::int64_t(const std::string &dir)>;
void setDiskFreeFunction(DiskFreeFunction f);

} // namespace qb::setup
