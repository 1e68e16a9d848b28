#pragma once

#include "Host.h"

namespace demo {

/// Draws all that a diagram can show, in colour and in black and white, into PNG files named gallery-….
void writeGallery(const OutputFolder& folder);

}  // namespace demo
