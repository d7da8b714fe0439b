// Writes the example set-ups into a folder (examples/ of the source tree
// when run by `make examples`).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "example_setups.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tonvale_make_examples FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const tonvale::examples::ExampleSetup& e : tonvale::examples::BuildExampleSetups()) {
    std::ofstream out(folder / e.file, std::ios::binary);
    out << e.text;
    if (!out) {
      std::cerr << "cannot write " << (folder / e.file).string() << "\n";
      return 1;
    }
  }
  return 0;
}
