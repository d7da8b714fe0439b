#pragma once
// Start-up module: creates the application and the main window.

#include <optional>
#include <string>

class QApplication;

namespace tonvale {

// The look every run of the program shares: the Fusion style, which draws
// buttons in the colours the window gives them on every desktop.
void ConfigureApplication(QApplication& app);

// Creates the main window around the designed window (which loads itself),
// shows it, reads the setup file when one is named (as Read Setup reads it,
// with the same messages) and runs the event loop until the window is
// closed; returns the loop's exit code.
int Main(int argc, char** argv, const std::optional<std::string>& setupFile = std::nullopt);

}  // namespace tonvale
