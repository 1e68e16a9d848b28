#pragma once

#include <string>
#include <vector>

class PWDiagram;
class PWDiagramObject;
class PWDiagramTableBase;

namespace plotweave {

/// The boxes whose names match the text being searched for. Exactly these have their filtered flag set.
class DiagramFilter {
public:
    using Boxes = std::vector<PWDiagramTableBase*>;

    bool isActive() const { return !m_text.empty(); }
    /// The best matches first.
    const Boxes& results() const { return m_results; }

    /// `text` is not empty, and `flags` are `PWFilterFlags`.
    void search(const PWDiagram& diagram, const std::string& text, int flags);
    void clear();
    void forget(PWDiagramObject* object);

private:
    bool canNarrowTo(const std::string& text, int flags) const;

    std::string m_text;  ///< As compared: in lower case when the search ignores case.
    int m_flags = 0;
    Boxes m_results;
};

/// Whether the object's diagram is filtering and has not found it. Such an object cannot be picked.
bool isDimmedByFilter(const PWDiagramObject& object);

}  // namespace plotweave
