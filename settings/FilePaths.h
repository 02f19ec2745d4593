#pragma once
#include <string>

namespace kelmaro {

// The absolute form of path, as error messages name a file; path itself if
// it has none.
std::string FullPath(const std::string& path);

// Where a file reached through a link really lives, so that writing it
// keeps the link; path itself when it is no link.
std::string ResolveLink(const std::string& path);

}  // namespace kelmaro
