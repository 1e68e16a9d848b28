#pragma once

#include <string>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/Records.h"
#include "plotweave/diagram/PWDiagram.h"

namespace plotweave {

/// Puts the objects of a record on a diagram, for loading a file and for pasting. Model objects are found by name, and
/// an entry whose model object or box is missing is passed over.
class DiagramReader {
public:
    enum class Purpose {
        Load,
        Paste,  ///< Gives a name that is taken a suffix.
    };

    struct Made {
        PWDiagramObject* object;
        PWDiagram::Objects viewRelations;  ///< Those that came with a box.
    };

    DiagramReader(PWDiagram& diagram, Purpose purpose) : m_diagram(diagram), m_purpose(purpose) {}

    /// Stops at the first failure. What was read before it stays on the diagram, and nothing of what failed.
    PWStatus read(const GDiagram& record);

    /// In the order of making, without the linked names.
    const std::vector<Made>& made() const { return m_made; }

private:
    PWStatus readEntries(const GDiagram& record);
    PWStatus readShape(const GDiagramShape& entry);
    PWStatus readTable(const GDiagramTable& entry);
    PWStatus readView(const GDiagramView& entry);
    PWStatus readCustomShape(const GDiagramCustomShape& entry);
    PWStatus readImage(const GDiagramImage& entry);
    PWStatus readLayer(const GDiagramLayer& entry);
    PWStatus readRelation(const GDiagramRelation& entry, bool isDuplicate);
    /// Null for a read that stopped early, whose entries are not read.
    PWStatus routeViewRelations(const GDiagram* record);
    void orderViewRelations(const std::vector<PWDiagramObject*>& listed);
    void placeLinkedNames();

    PWModelRelation* findRelation(const GDiagramRelation& entry, bool isDuplicate) const;
    PWDiagramViewRelation* findViewRelation(const GDiagramViewRelation& entry) const;
    std::string nameFor(PWDiagramObjectType type, const std::string& storedName) const;

    /// Loads the entry into the object, with the colours and opacities that earlier versions took brought into range
    /// for a load.
    template <class Object, class Entry>
    PWStatus readWithAppearance(Object& object, const Entry& entry);
    /// An object that a file puts beyond the sheet's far edge grows the sheet until it holds the object, up to the most
    /// pages; what lies beyond even those, and a name before the sheet or of a negative size, is brought onto it. A
    /// paste brings a connector's name onto the sheet as it reads it, and the rest once it has moved it.
    void placeOnSheet(PWDiagramObject& object);
    /// The same for the far edges of the points that a line or connector is to be given, which it holds on the sheet
    /// itself.
    void growSheetToReach(_PWPoint edges);
    /// Loads an object that was just made, and destroys it again if that fails.
    template <class Object, class Entry>
    PWStatus load(Object* object, const Entry& entry, PWDiagram::Objects viewRelations = {});

    PWDiagram& m_diagram;
    Purpose m_purpose;
    std::vector<Made> m_made;
    /// The sizes of the shapes and the relations lists before the read.
    int m_firstShape = 0;
    int m_firstRelation = 0;
    /// What each shape entry brought, in record order: the object made, or null for the place of a linked name.
    PWDiagram::Objects m_shapeEntries;
    /// Whether an entry other than the place of a name made nothing, as one whose model object is missing.
    bool m_passedOver = false;
};

/// Adds the entry of one object to `record`. That of a linked name stays empty: its owner's entry holds it, and the
/// empty entry keeps the name's place among the others.
PWStatus writeEntry(const PWDiagramObject& object, GDiagram& record);

}  // namespace plotweave
