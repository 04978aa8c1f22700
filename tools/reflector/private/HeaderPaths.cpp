/*
 * Derives file, base and include names purely by string operations on a header path, without
 * touching the disk; both slash styles count as separators.
 */
#include "HeaderPaths.h"

namespace HeaderPaths
{
std::string FileNameOf(const std::string& Path)
{
    const size_t Slash = Path.find_last_of("/\\");
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

std::string BaseNameOf(const std::string& Path)
{
    const std::string FileName = FileNameOf(Path);
    const size_t Dot = FileName.find_last_of('.');
    return Dot == std::string::npos ? FileName : FileName.substr(0, Dot);
}

std::string IncludeNameOf(const std::string& Path)
{
    std::string Normalized = Path;
    for (char& C : Normalized)
    {
        if (C == '\\')
        {
            C = '/';
        }
    }
    size_t Best = std::string::npos;
    // The slashes at both ends make a root match only a whole folder name: in
    // `src/public/Core/A.h`, `/public/` is found at 3, so Best is 3 + 8 = 11 and `Core/A.h`
    // remains.
    for (const std::string Root : {"/public/", "/Public/", "/Classes/"})
    {
        const size_t Found = Normalized.rfind(Root);
        if (Found != std::string::npos && (Best == std::string::npos || Found > Best))
        {
            Best = Found + Root.size();
        }
    }
    // Covers a relative path that begins with the root and so has no slash before it: `public/A.h`
    // gives `A.h`.
    for (const std::string Root : {"public/", "Public/", "Classes/"})
    {
        if (Best == std::string::npos && Normalized.compare(0, Root.size(), Root) == 0)
        {
            Best = Root.size();
        }
    }
    return Best == std::string::npos ? FileNameOf(Normalized) : Normalized.substr(Best);
}
} // namespace HeaderPaths
