#pragma once
// The whole content of a file, for comparing what a save left on disk.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tonvale::test {

inline std::string FileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tonvale::test
