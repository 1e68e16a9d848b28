#pragma once

#include <string>
#include <utility>
#include <vector>

class PWDiagram;

/// One undoable change. A command only records: the `cmd` operation that builds it has already made the change.
///
/// Commands validate nothing. They are undone and redone strictly in order, so each finds things as it left them.
class CMDBase {
public:
    CMDBase(const CMDBase&) = delete;
    CMDBase& operator=(const CMDBase&) = delete;
    virtual ~CMDBase() = default;

    /// Makes the change again. False means that it refused and changed nothing: an enclosing macro takes back what it
    /// did before, and the history stays where it was.
    virtual bool Execute() = 0;
    /// Takes the change back; false, as for `Execute`.
    virtual bool UnExecute() = 0;

    /// The localised text for the host's history list. One that is described when asked is made now, once.
    virtual std::string getDescription() {
        if (std::exchange(m_describedWhenAsked, false)) m_description = makeDescription();
        return m_description;
    }
    /// The diagram on which the change is seen, if any; undo and redo make it the active one.
    virtual PWDiagram* getActiveDiagram() { return m_activeDiagram; }

protected:
    explicit CMDBase(std::string description = {}, PWDiagram* activeDiagram = nullptr)
        : m_description(std::move(description)), m_activeDiagram(activeDiagram) {}

    /// Leaves the text to `makeDescription`, on the first ask: for a command whose text reads what the change itself
    /// does not, or may still change, such as the name of a new object.
    void describeWhenAsked() { m_describedWhenAsked = true; }
    virtual std::string makeDescription() { return m_description; }

    std::string m_description;
    PWDiagram* m_activeDiagram;

private:
    bool m_describedWhenAsked = false;
};

/// The optional last parameter of a `cmd` operation. Given a list, the operation appends its command, which then
/// belongs to the caller; given null, it links the command into the model's history.
using CMDList = std::vector<CMDBase*>;

namespace plotweave {

/// Whether a command gets its text for the host's history list. The steps kept inside a group never show one, nor
/// do the connector changes that they hold.
enum class Described : bool { No, Yes };

}  // namespace plotweave
