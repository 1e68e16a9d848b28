#pragma once

#include <functional>

class PWUndoManager;

namespace plotweave {

/// The steps that an in-place edit holds back from the history while it may still take them back, as a new column
/// that has no name yet. Any other step that joins the history may build on what they made, and taking them back
/// under it would leave it pointing at what is gone: so, just before it joins, they join as a step of their own and
/// are no longer held. At most one holder at a time: a second one has the first one's steps join first.
class HeldSteps {
public:
    /// `link` records the held steps and forgets that it held them; the history calls it at most once.
    static void hold(PWUndoManager& history, const void* holder, std::function<void()> link);
    /// The holder has linked its steps, or taken them back, or is going.
    static void release(PWUndoManager& history, const void* holder);
};

}  // namespace plotweave
