#pragma once
// The example set-ups a teacher can hand out. Each is built the way a
// student builds it in the window (grid size, Select, Wave, the run
// fields) and written by the setup writer, so the files in examples/ are
// what the program itself writes.

#include <string>
#include <vector>

namespace tonvale::examples {

struct ExampleSetup {
  std::string file;   // file name in examples/, e.g. "density-step.txt"
  std::string title;  // what File > Open Example lists
  std::string text;   // the setup file, as Write Setup writes it
};

// Every example, in the order File > Open Example lists them.
std::vector<ExampleSetup> BuildExampleSetups();

}  // namespace tonvale::examples
