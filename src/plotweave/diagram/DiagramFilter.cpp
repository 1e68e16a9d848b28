/*
 * Finds the boxes whose name or shown schema matches a text, ranks them, and walks the selection
 * through the results. A search marks each box it examines and rebuilds the result list, either
 * from the whole diagram or, when the new text can only shrink the last answer, from that answer.
 * The stored text doubles as the switch that says a filter is active, which in turn dims the
 * objects not found. The diagram's methods drive the filter, then bring selection, scrolling and
 * repainting into line with it.
 */
#include "plotweave/diagram/DiagramFilter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

/// In the order of the results.
enum Match { Exact, Prefix, Elsewhere, MatchCount };

// An equal text matches in any mode. In contains mode the text `ord` ranks `ord` as exact,
// `orders` as prefix and `record` as elsewhere, so the prefix test has to come before the search
// within the string.
std::optional<Match> matchText(const std::string& candidate, const std::string& text, int mode) {
    if (candidate == text) return Exact;
    if ((mode == PWFilterContains || mode == PWFilterStartsWith) && candidate.starts_with(text)) return Prefix;
    if (mode == PWFilterEndsWith && candidate.ends_with(text)) return Elsewhere;
    if (mode == PWFilterContains && candidate.find(text) != std::string::npos) return Elsewhere;
    return std::nullopt;
}

std::string shownSchema(const PWDiagramTableBase& box) {
    return box.getDiagram()->isShowDBSchemaName() ? box.getSchemaName() : std::string();
}

// Expects `text` in lower case already when case is ignored, as only the candidate is converted
// here. The first candidate that matches decides the rank: in contains mode, `orders` finds
// `sales.orders` as elsewhere, and the bare name is not tried.
std::optional<Match> matchBox(const PWDiagramTableBase& box, const std::string& text, int flags) {
    const auto match = [&](const std::string& candidate) {
        return matchText(flags & PWFilterIgnoreCase ? pwToLower(candidate) : candidate, text, flags & PWFilterModeMask);
    };
    const std::string name = box.getName();
    if (const std::string schema = shownSchema(box); !schema.empty()) {
        if (auto found = match(schema + '.' + name)) return found;
        if (auto found = match(schema)) return found;
    }
    return match(name);
}

/// Bytes compare as signed on every platform, which puts UTF-8 letters first.
bool comesBefore(const std::string& first, const std::string& second) {
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(), [](char a, char b) {
        return static_cast<signed char>(a) < static_cast<signed char>(b);
    });
}

}  // namespace

bool plotweave::isDimmedByFilter(const PWDiagramObject& object) {
    return !object.getFiltered() && object.getDiagram()->getIsFiltering();
}

// A box without a shown schema sorts by its name among the schemas: `sales` alone, then
// `sales.orders`, then `zones` alone.
bool compareDiagramObject(const PWDiagramTableBase* a, const PWDiagramTableBase* b) {
    const std::string schemaA = shownSchema(*a);
    const std::string schemaB = shownSchema(*b);
    const std::string leadA = schemaA.empty() ? a->getName() : schemaA;
    const std::string leadB = schemaB.empty() ? b->getName() : schemaB;
    if (leadA != leadB) return comesBefore(leadA, leadB);
    if (schemaA.empty() != schemaB.empty()) return schemaA.empty();
    return comesBefore(a->getName(), b->getName());
}

// True only if each match of the new text must be among the current results. Going from `or` to
// `ord` qualifies; going back does not, since boxes already dropped could match again.
bool DiagramFilter::canNarrowTo(const std::string& text, int flags) const {
    if (!isActive() || (flags & PWFilterSearchAnew)) return false;
    if ((flags ^ m_flags) & (PWFilterModeMask | PWFilterIgnoreCase)) return false;

    const int mode = flags & PWFilterModeMask;
    if (mode == PWFilterContains) return text.find(m_text) != std::string::npos;
    return mode == PWFilterStartsWith && text.starts_with(m_text);
}

void DiagramFilter::search(const PWDiagram& diagram, const std::string& text, int flags) {
    std::string compared = flags & PWFilterIgnoreCase ? pwToLower(text) : text;
    // Must be settled before the next two lines overwrite the old text and flags it compares with.
    const bool narrowing = canNarrowTo(compared, flags);
    m_text = std::move(compared);
    m_flags = flags;

    // Narrowing keeps the order as far as it can, so that the results do not jump while the user types.
    std::array<Boxes, MatchCount> groups;
    for (PWDiagramTableBase* box : narrowing ? m_results : boxesOf(diagram)) {
        const std::optional<Match> match = matchBox(*box, m_text, flags);
        box->setFiltered(match.has_value());
        // An exact match found while narrowing joins the prefix group, so it keeps its place there
        // instead of moving to the front.
        if (match) groups[narrowing ? std::max(*match, Prefix) : *match].push_back(box);
    }

    m_results.clear();
    for (Boxes& group : groups) {
        if (!narrowing) std::stable_sort(group.begin(), group.end(), compareDiagramObject);
        m_results.insert(m_results.end(), group.begin(), group.end());
    }
}

void DiagramFilter::clear() {
    m_text.clear();
    for (PWDiagramTableBase* box : std::exchange(m_results, {})) box->setFiltered(false);
}

void DiagramFilter::forget(PWDiagramObject* object) {
    // The flag stands for membership in the results, which spares the search through them. The
    // text stays, so the filter remains active even when the last result goes.
    if (!object->getFiltered()) return;
    std::erase(m_results, object);
    object->setFiltered(false);
}

bool PWDiagram::getIsFiltering() const {
    return m_filter->isActive();
}

void PWDiagram::filterObject(PWControl* control, const std::string& text, int flags) {
    if (control && failed(requireOwn(*m_model, control))) return;
    if (text.empty()) {
        clearFilter(control);
    } else {
        m_filter->search(*this, text, flags);
        unselectAll();
        if (!m_filter->results().empty()) showFilteredObject(control, m_filter->results().front());
    }
    m_model->notifyFullScreenDirtyRect();
}

void PWDiagram::clearFilter(PWControl* control) {
    if (control && failed(requireOwn(*m_model, control))) return;
    m_filter->clear();
    m_model->notifyFullScreenDirtyRect();
}

void PWDiagram::nextFilteredObject(PWControl* control) {
    stepThroughFilter(control, 1);
}

void PWDiagram::previousFilteredObject(PWControl* control) {
    stepThroughFilter(control, -1);
}

void PWDiagram::stepThroughFilter(PWControl* control, int step) {
    if (control && failed(requireOwn(*m_model, control))) return;
    const DiagramFilter::Boxes& results = m_filter->results();
    if (results.empty()) return;

    PWDiagramObject* next = step > 0 ? results.front() : results.back();
    if (const Objects selected = getSelectedDiagramObjects(); selected.size() == 1) {
        const auto current = std::find(results.begin(), results.end(), selected.front());
        if (current == results.end()) return;
        const auto count = std::ssize(results);
        // Adding `count` keeps the index from going negative: of 3 results, a step of -1 from
        // index 0 gives 2, and a step of 1 from index 2 gives 0.
        next = results[(current - results.begin() + step + count) % count];
        // Comes before the new selection, because with a single result `next` is this same object
        // and would end up unselected.
        selected.front()->setSelected(false);
    } else {
        unselectAll();
    }
    showFilteredObject(control, next);
    flushDirtyRect();
}

void PWDiagram::showFilteredObject(PWControl* control, PWDiagramObject* box) {
    box->setSelected(true);
    if (control) control->scrollToVisible(box->getRect(), true);
}
