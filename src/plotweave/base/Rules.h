#pragma once

#include "plotweave/base/PWStatus.h"

// The form of the rules on what a model may hold (`model/ModelRules.h`, `diagram/DiagramRules.h`,
// `graphics/PaperRules.h`). A rule is a thin
// function that answers success, or the status that refuses the value. The setters and load ask the same rule, so
// that what a setter takes, load reads, and what load refuses, no setter takes. A paste reads through load's readers
// (`model/RecordReading.h`, `diagram/DiagramRecord.h`), and refuses alike. The caller records a refusal as the
// model's last status before it changes anything.

namespace plotweave {

/// A rule's answer: success, or the status that refuses the value, with what was refused where the status is shared
/// by values of another kind. It reads as its status wherever one is asked.
struct Answer {
    constexpr Answer(PWStatus status) : status(status) {}  // NOLINT(google-explicit-constructor)
    constexpr Answer(PWStatus status, Refused what) : status(status), what(what) {}
    constexpr operator PWStatus() const { return status; }  // NOLINT(google-explicit-constructor)

    PWStatus status;
    Refused what = Refused::AsItsStatus;
};

/// Success where `holds`, else `refusal`.
constexpr PWStatus allowIf(bool holds, PWStatus refusal) {
    return holds ? PWStatusSuccess : refusal;
}

/// Success where `holds`, else `refusal` naming `what`.
constexpr Answer allowIf(bool holds, PWStatus refusal, Refused what) {
    return holds ? Answer(PWStatusSuccess) : Answer(refusal, what);
}

/// Whether `value` lies in `least..most`. A NaN lies nowhere.
template <class T>
constexpr bool within(T value, T least, T most) {
    return value >= least && value <= most;
}

/// `value` brought into `least..most`: the nearer end where it lies beyond one, `fallback` where it lies nowhere (a
/// NaN). Load reads so a stored number that earlier versions took and the rules now refuse, so that only that value is
/// lost and the object with it is read.
template <class T>
constexpr T intoRange(T value, T least, T most, T fallback) {
    if (value < least) return least;
    if (value > most) return most;
    return within(value, least, most) ? value : fallback;
}

}  // namespace plotweave
