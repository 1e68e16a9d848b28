#pragma once

#include <optional>

#include "plotweave/base/Records.h"

namespace plotweave {

/// The record with each value of the model's own that earlier versions' setters took, and that the rules now refuse,
/// read as the rules take it (`rules::readable…`, a negative paper margin as 0); none where the record holds no
/// such value, so that a sound file is not copied. Load reads a file so, and a paste, which earlier versions never
/// wrote, refuses such a value.
std::optional<GModel> withEarlierValuesRead(const GModel& record);

}  // namespace plotweave
