#pragma once

#include <optional>

#include "plotweave/base/Records.h"

namespace plotweave {

// An entry of the model file with each value of the model's own that earlier versions' setters took, and that the rules
// now refuse, read as the rules take it (`rules::readable…`, a negative paper margin as 0): `stored` itself where it
// holds no such value, else its copy in `repaired`, so that a repair costs the entry that holds the value and no more.
// Load reads each entry so, and the server edition and the name case sensitivity where it reads the settings; a paste,
// which earlier versions never wrote, refuses such a value.

const GPaper& withEarlierValuesRead(const GPaper& stored, std::optional<GPaper>& repaired);
const GModelTable& withEarlierValuesRead(const GModelTable& stored, std::optional<GModelTable>& repaired);
const GModelRelation& withEarlierValuesRead(const GModelRelation& stored, std::optional<GModelRelation>& repaired);
/// A schema's or a view's entry holds no such value.
const GModelDBSchema& withEarlierValuesRead(const GModelDBSchema& stored, std::optional<GModelDBSchema>& repaired);
const GModelView& withEarlierValuesRead(const GModelView& stored, std::optional<GModelView>& repaired);

}  // namespace plotweave
