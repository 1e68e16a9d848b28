#pragma once

// What a host can change about the library's surroundings. The settings are process-wide.

#include <functional>
#include <string>

/// Replaces the alert sound; an empty function brings back the default, the terminal's bell.
void pwSetBeepFunction(std::function<void()> beep);
void pwBeep();

/// Sets the folder of the icons, which are read when the first model is made. An empty path brings back the default:
/// `plotweave-resources` beside the library if there is one, else the folder that they are installed in.
void pwSetResourceFolder(const std::string& path);
std::string pwGetResourceFolder();
