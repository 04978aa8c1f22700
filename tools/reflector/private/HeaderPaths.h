#pragma once

#include <string>

/** Names derived from a header's path: how generated files and includes refer to it. */
namespace HeaderPaths
{
/** The last path component: `VX_Math.h`. */
std::string FileNameOf(const std::string& Path);

/** The file name without its extension: `VX_Math`. */
std::string BaseNameOf(const std::string& Path);

/** The include path below the last `public/` (or `Public/`, `Classes/`) folder, else the bare file name. */
std::string IncludeNameOf(const std::string& Path);
} // namespace HeaderPaths
