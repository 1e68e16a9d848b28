#pragma once

#include <string>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/text/TextObject.h"

/// A named, coloured rectangle under the other objects. What lies wholly inside it moves with it.
class PWDiagramLayer : public plotweave::TextObject {
public:
    /// A `rect` of size 0 x 0 gives a layer of 400 x 300.
    PWDiagramLayer(PWDiagram* diagram, _PWRect rect, const std::string& name);
    ~PWDiagramLayer() override;

    PWColor getObjectColor() const override { return m_color; }
    PWStatus storeObjectColor(PWColor color) override;
    _PWSize getMinimumSize() const override;

    // What the layer holds. Each appends to `out`, in z-order, and changes nothing.

    /// The layers, then the shapes.
    void getRelatedObjects(std::vector<PWDiagramObject*>& out) const;
    /// The smaller layers inside this one.
    void getRelatedLayers(std::vector<PWDiagramObject*>& out) const;
    /// The objects of the shapes list inside the layer, then the connectors that touch a box among them.
    void getRelatedShapes(std::vector<PWDiagramObject*>& out) const;

    // The drag under way. There is one pointer, so all layers of all diagrams share it.

    /// What the pressed layers hold, each once, in the order found. Read only.
    static std::vector<PWDiagramObject*> m_relatedObjects;
    /// The first layer pressed, or null. It moves all of them and is their moving layer. Read only.
    static PWDiagramLayer* m_relatedObjectsOwner;

    /// Appends the unselected objects that the drag has moved, for its undo step. Connectors and their linked names
    /// are left out, since the commands of their boxes restore them.
    static void getRelatedObjectsOfSelectedLayers(std::vector<PWDiagramObject*>& out);

    /// Takes an object that is removed or destroyed out of the drag; the owner's going ends it. Costs nothing for an
    /// object that has no part in it, null among them.
    static void forgetObject(PWDiagramObject* object);

    void mouseDown(_PWEvent event, PWObjectAction action) override;
    void mouseMove(_PWEvent event) override;
    void mouseUp(_PWEvent event) override;
    void keyDown(_PWEvent event) override;
    /// The owner of a drag also puts back all that it carried.
    PWStatus resetActions() override;
    /// Deselecting the owner of a drag ends it.
    void setSelected(bool selected) override;

    /// Asks the host for an editor over the title, at once or through the control's edit timer. The classic notation
    /// has no title.
    void editName(PWControl* control, bool deferred);
    // `endEdit` closes the editor even when the name is refused, which the result then tells. The diagram of a live
    // database drops the text.

    // Undoable changes. Those without `commands` always link into the history.

    PWStatus cmdSetFontName(const std::string& name);
    PWStatus cmdSetFontSize(int size);
    PWStatus cmdSetFontColor(PWColor color);
    /// A refused size leaves the name unchanged too.
    PWStatus cmdSetFont(const std::string& name, int size);
    /// Fits the layer around what it holds, which is moved where the title would have no room on the sheet.
    PWStatus cmdSizeToFit(CMDList* commands = nullptr) override;

    void paintDefault(PWPaintConfig config, _PWRect rect) override;
    void paintNavigator(PWPaintConfig config, _PWRect rect) override;

    PWStatus save(GDiagramLayer* record) const;
    /// Takes the frame as stored. Absent fields and a refused font size keep their values; the name is not read.
    PWStatus load(const GDiagramLayer* record);

protected:
    PWStatus applyEdit(PWControl* control, const char* text, int step) override;

private:
    bool hasTitle() const;
    int titleTextWidth() const;
    int titleHeight() const;
    _PWRect titleHitRect() const;
    void paintTitle(cairo_t* cr) const;

    void joinDrag(_PWEvent event);
    static void endDrag();

    PWColor m_color;
};
