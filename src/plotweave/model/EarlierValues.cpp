/*
 * Lets a reader take stored entries whose values the rules now refuse, without touching the
 * entries themselves. Each overload hands the values in question to a `Repair`, which copies the
 * entry into the caller's `repaired` at the first difference, and returns either the stored entry
 * or that copy. The result is a reference, so `stored` and `repaired` both have to outlive its
 * use.
 */
#include "plotweave/model/EarlierValues.h"

#include <cstdint>
#include <utility>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/ModelRules.h"

namespace plotweave {
namespace {

/// Copies the entry at the first value that it changes, and only then.
template <class Entry>
class Repair {
public:
    // Emptied first, as a caller may pass the same optional for entry after entry, and `result`
    // would otherwise return the copy of an earlier one.
    Repair(const Entry& stored, std::optional<Entry>& repaired) : m_stored(stored), m_repaired(repaired) {
        m_repaired.reset();
    }

    /// Where `readable` gives another value than the entry's, sets it through `set` on the copy.
    template <class Value, class Set>
    void read(Value stored, Value readable, Set set) {
        if (stored == readable) return;
        // Later changes go into the same copy, so an entry with two bad values is copied once and
        // keeps both repairs.
        if (!m_repaired) m_repaired = m_stored;
        set(*m_repaired, readable);
    }

    const Entry& result() const { return m_repaired ? *m_repaired : m_stored; }

private:
    const Entry& m_stored;
    std::optional<Entry>& m_repaired;
};

}  // namespace

const GPaper& withEarlierValuesRead(const GPaper& stored, std::optional<GPaper>& repaired) {
    Repair repair(stored, repaired);
    using Margin = std::pair<double (GPaper::*)() const, void (GPaper::*)(double)>;
    // Pairs each getter with its setter, so that one loop treats the four margins alike.
    static constexpr Margin kMargins[] = {{&GPaper::leftmargin, &GPaper::set_leftmargin},
                                          {&GPaper::rightmargin, &GPaper::set_rightmargin},
                                          {&GPaper::topmargin, &GPaper::set_topmargin},
                                          {&GPaper::bottommargin, &GPaper::set_bottommargin}};
    for (const Margin& each : kMargins) {
        const double margin = (stored.*each.first)();
        // Only values below zero go on: -3.5 is read as 0, while 10 is left alone. A NaN is not
        // below zero either and stays as stored.
        if (!(margin < 0)) continue;
        const auto set = each.second;
        repair.read(margin, 0.0, [set](GPaper& copy, double value) { (copy.*set)(value); });
    }
    return repair.result();
}

const GModelTable& withEarlierValuesRead(const GModelTable& stored, std::optional<GModelTable>& repaired) {
    Repair repair(stored, repaired);
    for (int c = 0; c < stored.field_size(); ++c) {
        // Refers to the stored entry, never to the copy, so it stays valid when `read` makes one;
        // index `c` means the same column in both.
        const GModelField& column = stored.field(c);
        // A length that is not set stays unset; without this test its default value would be
        // judged, and perhaps written, as if it had been stored. The same goes for the decimal
        // below.
        if (column.has_length()) {
            repair.read(column.length(), rules::readableColumnLength(column.length()),
                        [c](GModelTable& copy, int value) { copy.mutable_field(c)->set_length(value); });
        }
        if (column.has_decimal()) {
            repair.read(column.decimal(), rules::readableColumnDecimal(column.decimal()),
                        [c](GModelTable& copy, int value) { copy.mutable_field(c)->set_decimal(value); });
        }
    }
    return repair.result();
}

const GModelRelation& withEarlierValuesRead(const GModelRelation& stored, std::optional<GModelRelation>& repaired) {
    Repair repair(stored, repaired);
    // The two ends are judged apart, so one can be repaired while the other keeps its stored
    // value.
    repair.read(stored.sourcetablecardinality(), rules::readableCardinality(stored.sourcetablecardinality()),
                [](GModelRelation& copy, std::int32_t value) { copy.set_sourcetablecardinality(value); });
    repair.read(stored.targettablecardinality(), rules::readableCardinality(stored.targettablecardinality()),
                [](GModelRelation& copy, std::int32_t value) { copy.set_targettablecardinality(value); });
    return repair.result();
}

const GModelDBSchema& withEarlierValuesRead(const GModelDBSchema& stored, std::optional<GModelDBSchema>& repaired) {
    // Nothing to repair, but `repaired` is still emptied, so that here too it holds a value only
    // where the result is the copy.
    repaired.reset();
    return stored;
}

const GModelView& withEarlierValuesRead(const GModelView& stored, std::optional<GModelView>& repaired) {
    repaired.reset();
    return stored;
}

}  // namespace plotweave
