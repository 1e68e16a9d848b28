#include "plotweave/model/EarlierValues.h"

#include <cstdint>
#include <utility>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/ModelRules.h"

namespace plotweave {
namespace {

/// Copies the record at the first value that it changes, and only then.
class Repair {
public:
    explicit Repair(const GModel& record) : m_record(record) {}

    /// Where `readable` gives another value than the record's, sets it through `set` on the copy.
    template <class Value, class Set>
    void read(Value stored, Value readable, Set set) {
        if (stored == readable) return;
        if (!m_copy) m_copy = m_record;
        set(*m_copy, readable);
    }

    std::optional<GModel> result() && { return std::move(m_copy); }

private:
    const GModel& m_record;
    std::optional<GModel> m_copy;
};

void readSettings(const GModel& record, Repair& repair) {
    if (record.has_serveredition()) {
        repair.read(record.serveredition(), rules::readableServerEdition(record.serveredition()),
                    [](GModel& copy, std::int32_t value) { copy.set_serveredition(value); });
    }
    repair.read(record.modelcasesensitivity(), rules::readableCaseSensitivity(record.modelcasesensitivity()),
                [](GModel& copy, std::int32_t value) { copy.set_modelcasesensitivity(value); });
}

void readPaper(const GModel& record, Repair& repair) {
    if (!record.has_paper()) return;
    using Margin = std::pair<double (GPaper::*)() const, void (GPaper::*)(double)>;
    static constexpr Margin kMargins[] = {{&GPaper::leftmargin, &GPaper::set_leftmargin},
                                          {&GPaper::rightmargin, &GPaper::set_rightmargin},
                                          {&GPaper::topmargin, &GPaper::set_topmargin},
                                          {&GPaper::bottommargin, &GPaper::set_bottommargin}};
    for (const Margin& each : kMargins) {
        const double margin = (record.paper().*each.first)();
        if (!(margin < 0)) continue;
        const auto set = each.second;
        repair.read(margin, 0.0, [set](GModel& copy, double value) { (copy.mutable_paper()->*set)(value); });
    }
}

void readColumns(const GModel& record, Repair& repair) {
    for (int t = 0; t < record.table_size(); ++t) {
        const GModelTable& table = record.table(t);
        for (int c = 0; c < table.field_size(); ++c) {
            const GModelField& column = table.field(c);
            const auto field = [t, c](GModel& copy) { return copy.mutable_table(t)->mutable_field(c); };
            if (column.has_length()) {
                repair.read(column.length(), rules::readableColumnLength(column.length()),
                            [field](GModel& copy, int value) { field(copy)->set_length(value); });
            }
            if (column.has_decimal()) {
                repair.read(column.decimal(), rules::readableColumnDecimal(column.decimal()),
                            [field](GModel& copy, int value) { field(copy)->set_decimal(value); });
            }
        }
    }
}

void readRelations(const GModel& record, Repair& repair) {
    for (int r = 0; r < record.relation_size(); ++r) {
        const GModelRelation& relation = record.relation(r);
        repair.read(
            relation.sourcetablecardinality(), rules::readableCardinality(relation.sourcetablecardinality()),
            [r](GModel& copy, std::int32_t value) { copy.mutable_relation(r)->set_sourcetablecardinality(value); });
        repair.read(
            relation.targettablecardinality(), rules::readableCardinality(relation.targettablecardinality()),
            [r](GModel& copy, std::int32_t value) { copy.mutable_relation(r)->set_targettablecardinality(value); });
    }
}

}  // namespace

std::optional<GModel> withEarlierValuesRead(const GModel& record) {
    Repair repair(record);
    readSettings(record, repair);
    readPaper(record, repair);
    readColumns(record, repair);
    readRelations(record, repair);
    return std::move(repair).result();
}

}  // namespace plotweave
