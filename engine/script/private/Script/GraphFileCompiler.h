#pragma once

#include "Script/GraphCompiler.h"
#include "Script/GraphDiagnostic.h"

#include <string>
#include <string_view>

/**
 * The compiler's entry points on UTF-8 text and on paths as the file system spells them (bytes that need not be
 * UTF-8), so a path from the command line reaches open() untouched. FGraphCompiler and FGraphRunner are built on
 * them.
 */
namespace GraphFileCompiler
{
/** Graph files larger than this are refused unread: far above any real graph, low enough to stop /dev/zero. */
inline constexpr size_t MaxGraphFileBytes = size_t(64) << 20;

/**
 * Reads the regular file at NativePath whole into OutText. False for a missing file, a directory, a device or a
 * FIFO (never opened for reading, so nothing blocks), a read error, or a file over MaxGraphFileBytes.
 */
bool ReadGraphFile(const std::string& NativePath, std::string& OutText);

/** Compiles Source; FileName names it in the diagnostic and names the class. Rooted OutClass, or null. */
bool CompileSource(std::string_view Source, const std::string& FileName, UClass*& OutClass, FGraphDiagnostic& OutError);

/** Reads and compiles the file at NativePath; OutError's location is unset when the file is Unreadable. */
EGraphCompileResult CompileFile(const std::string& NativePath, UClass*& OutClass, FGraphDiagnostic& OutError);
} // namespace GraphFileCompiler
