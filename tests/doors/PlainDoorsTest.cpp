// The plain entry points that a host's event code, a dialog or an export reaches, each handed what is not its own: the
// setters that store another object, the outputs, and those that once took null on trust.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "doors/Doors.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/control/PWNavigator.h"
#include "plotweave/control/PWViewer.h"
#include "plotweave/designer/PWDesignModelTable.h"
#include "plotweave/designer/PWDesignModelView.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/DataTypes.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/output/PWRasterOutputs.h"
#include "plotweave/output/PWVectorOutputs.h"
#include "plotweave/platform/CGContext.h"
#include "plotweave/sync/PWSyncModel.h"
#include "support/Design.h"
#include "support/Picture.h"
#include "support/RelationLists.h"
#include "support/TempFolder.h"

namespace plotweave::test {
namespace {

/// A control for the stranger: none, one attached to the other model, one detached from `own`, one never attached.
class StrangerControl {
public:
    StrangerControl(Doors& d, const Objects& s) : m_none(&s == &d.of(Stranger::Null)) {
        if (&s == &d.theirs) m_viewer.setModel(d.other.get());
        if (&s == &d.takenOut) {
            m_viewer.setModel(d.own.get());
            m_viewer.setModel(nullptr);
        }
    }
    ~StrangerControl() { m_viewer.setModel(nullptr); }

    PWControl* get() { return m_none ? nullptr : &m_viewer; }

private:
    bool m_none;
    PWViewer m_viewer;
};

/// The stranger's primary key, which names a column: a never-added table's has none until it is given one here.
const PWModelPrimaryKey* keyOf(const Objects& s) {
    PWModelPrimaryKey* key = s.table->getModelPrimaryKey();
    if (key->getModelFields()->empty()) key->setModelFieldPrimaryKey(s.column, 0, true);
    return key;
}

/// A definition of this model's relation whose columns at one end begin with the stranger's column.
PWStatus setRelationNaming(Doors& d, const Objects& s, bool sourceEnd) {
    const std::unique_ptr<PWModelRelation> definition(d.mine.relation->copy());
    rawColumns(*definition, sourceEnd).front() = s.column;
    bool structural = false;
    return d.mine.relation->setModelRelation(definition.get(), structural);
}

/// This model's relation's attributes with the stranger's column at one end, handed to `setAttributes`.
PWStatus setAttributesNaming(Doors& d, const Objects& s, bool sourceEnd) {
    RelationAttributes attributes = d.mine.relation->attributes();
    (sourceEnd ? attributes.sourceFields : attributes.targetFields) = {s.column};
    return recorded(d, [&] { d.mine.relation->setAttributes(attributes); });
}

/// What `hand` records on a copy of this model's relation whose source end has no table, which only a relation that
/// the model does not hold may lack.
template <class Hand>
PWStatus withoutSourceTable(Doors& d, Hand hand) {
    const std::unique_ptr<PWModelRelation> copy(d.mine.relation->copy());
    copy->setSourceTable(nullptr);
    return recorded(d, [&] { hand(*copy); });
}

/// The connector of the model's relation on its active diagram.
PWDiagramRelation* connectorOf(const Objects& objects) {
    return objects.diagram->findDiagramRelationByModelRelation(objects.relation);
}

/// The stranger's table box: none, one on the other model's diagram, one that a step took off, one never added.
PWDiagramTable* boxOf(Doors& d, const Objects& s) {
    return &s == &d.theirs ? d.theirs.diagram->findDiagramTableByModelTable(d.theirs.table) : s.figures.box;
}

/// This model's connector with one end handed the stranger's table box. Neither end may change.
PWStatus setBoxNaming(Doors& d, const Objects& s, bool sourceEnd) {
    PWDiagramRelation* connector = connectorOf(d.mine);
    PWDiagramTable* box = boxOf(d, s);
    const auto ends = [&] { return std::pair(connector->getSourceDTable(), connector->getTargetDTable()); };
    const auto before = ends();
    const PWStatus status =
        recorded(d, [&] { sourceEnd ? connector->setSourceDTable(box) : connector->setTargetDTable(box); });
    EXPECT_EQ(ends(), before);
    return status;
}

/// This model's connector handed the stranger's linked name: that of another model's connector, of one that a step took
/// off, of one never added. The connector keeps its own.
PWStatus setLinkedNameNaming(Doors& d, const Objects& s) {
    PWDiagramRelation* connector = connectorOf(d.mine);
    PWDiagramLinkedName* const before = connector->getLinkedName();
    PWDiagramLinkedName* name = &s == &d.theirs ? connectorOf(d.theirs)->getLinkedName() : s.figures.linkedName;
    const PWStatus status = recorded(d, [&] { connector->setLinkedName(name); });
    EXPECT_EQ(connector->getLinkedName(), before);
    return status;
}

/// This model's connector's linked name handed the stranger's table box; it keeps naming the connector.
PWStatus setLinkedObjectNaming(Doors& d, const Objects& s) {
    PWDiagramLinkedName* name = connectorOf(d.mine)->getLinkedName();
    const PWStatus status = recorded(d, [&] { name->setLinkedObject(boxOf(d, s)); });
    EXPECT_EQ(name->getLinkedObject(), connectorOf(d.mine));
    return status;
}

/// This model's table box carried by the stranger's layer: one made for the other model's diagram, which lists none,
/// one that a step took off, one never added. The box stays where no layer carries it.
PWStatus setMovingLayerNaming(Doors& d, const Objects& s) {
    PWDiagramLayer foreign(d.theirs.diagram, {{0, 0}, {100, 100}}, "Layer");
    PWDiagramTable* box = d.mine.diagram->findDiagramTableByModelTable(d.mine.table);
    PWDiagramLayer* layer = &s == &d.theirs ? &foreign : s.figures.layer;
    const PWStatus status = recorded(d, [&] { box->setMovingLayer(layer); });
    EXPECT_EQ(box->getMovingLayer(), nullptr);
    return status;
}

/// This model's diagram handed the image of a column dragged on the stranger's diagram, another model's or one that a
/// step took out. Its drag slot stays empty.
PWStatus setDragFieldNaming(Doors& d, const Objects& s) {
    PWDiagramTable* box = &s == &d.theirs ? boxOf(d, s) : d.mine.diagram->findDiagramTableByModelTable(d.mine.table);
    PWDiagramDragField image(box, s.diagram, box->getRect().origin);
    const PWStatus status = recorded(d, [&] { d.mine.diagram->setDragField(&image); });
    EXPECT_EQ(d.mine.diagram->getDragField(), nullptr);
    return status;
}

/// Binds an output of `own`, as `bind` does it, to the stranger's diagram; nothing may be written.
template <class Output, class Bind>
PWStatus bindOutput(Doors& d, Bind bind) {
    const TempFolder folder;
    const std::string path = folder.file("out");
    PWStatus status;
    {
        Output output(d.own.get());
        status = bind(output, path.c_str());
        output.paint();
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    return status;
}

template <class Output>
PWStatus bindOutput(Doors& d, const Objects& s) {
    return bindOutput<Output>(
        d, [&](Output& output, const char* path) { return output.setOutputProperties(s.diagram, path); });
}

/// A viewer attached to `model` for as long as it lives.
struct Attached {
    explicit Attached(PWModel* model) { viewer.setModel(model); }
    ~Attached() { viewer.setModel(nullptr); }
    PWViewer viewer;
};

/// This model's table box.
PWDiagramTable* myBox(Doors& d) {
    return d.mine.diagram->findDiagramTableByModelTable(d.mine.table);
}

/// Asks the host for an editor over `box` through `control`; nothing may open.
PWStatus beginEditOf(Doors& d, PWDiagramObject* box, PWControl* control) {
    const PWStatus status = recorded(d, [&] {
        box->beginEdit(control, EditorFieldName, {{0, 0}, {10, 10}}, PWColor{}, "orders", "Sans", 12, 14, PWColor{});
    });
    EXPECT_FALSE(box->isEditing());
    return status;
}

/// The stranger's view box: none, one on the other model's diagram, one that a step took off, one never added.
PWDiagramView* viewBoxOf(Doors& d, const Objects& s) {
    return &s == &d.theirs ? d.theirs.diagram->findDiagramViewByModelView(d.theirs.view) : s.figures.viewBox;
}

/// Asks this model's note, label or layer, through the stranger's control, for an editor that a timer opens; none may
/// be pending.
template <class Figure>
PWStatus deferEditOf(Doors& d, const Objects& s, Figure* figure, void (Figure::*edit)(PWControl*, bool)) {
    StrangerControl control(d, s);
    const PWStatus status = recorded(d, [&] { (figure->*edit)(control.get(), true); });
    EXPECT_FALSE(figure->isEditing());
    return status;
}

/// This model's connector, following the stranger's box as if it were one of its ends in a drag.
template <class Follow>
PWStatus followBox(Doors& d, const Objects& s, Follow follow) {
    PWDiagramRelation* connector = connectorOf(d.mine);
    const auto vertices = connector->getVertices();
    connector->saveOriginalVertices();
    const PWStatus status = recorded(d, [&] { follow(*connector, boxOf(d, s)); });
    connector->clearOriginalVertices();
    EXPECT_TRUE(connector->getVertices() == vertices);
    return status;
}

/// A step of a comparison of this model, handed the stranger's table as its source or its target; the other side is
/// one that the comparison holds. It compares nothing.
using CompareStep = PWModelSyncStatus (PWSyncModel::*)(PWModelTable*, PWModelTable*);
template <CompareStep step, bool strangerIsSource>
PWStatus compareWith(Doors& d, const Objects& s) {
    PWSyncModel sync(d.own.get());
    PWModelTable* target = nullptr;
    EXPECT_EQ(sync.getTargetModel()->createModelTable(&target, "orders"), PWStatusSuccess);
    PWModelSyncStatus answer = PWModelSyncStatusIdentical;
    const PWStatus status = recorded(
        d, [&] { answer = strangerIsSource ? (sync.*step)(s.table, target) : (sync.*step)(d.mine.table, s.table); });
    EXPECT_EQ(answer, PWModelSyncStatusNotCompared);
    return status;
}

/// The same for a step of views.
template <bool strangerIsSource>
PWStatus compareRulesWith(Doors& d, const Objects& s) {
    PWSyncModel sync(d.own.get());
    PWModelView* target = nullptr;
    EXPECT_EQ(sync.getTargetModel()->createModelView(&target, "orders_view"), PWStatusSuccess);
    PWModelSyncStatus answer = PWModelSyncStatusIdentical;
    const PWStatus status = recorded(d, [&] {
        answer = strangerIsSource ? sync.DoCompareRules(s.view, target) : sync.DoCompareRules(d.mine.view, s.view);
    });
    EXPECT_EQ(answer, PWModelSyncStatusNotCompared);
    return status;
}

#define COMPARE_DOORS(step)                                                                 \
    {"PWSyncModel::" #step "(PWModelTable*, PWModelTable*)",                                \
     PWStatusModelTableNotExist,                                                            \
     compareWith<&PWSyncModel::step, true>,                                                 \
     true,                                                                                  \
     {},                                                                                    \
     "source"},                                                                             \
    {                                                                                       \
        "PWSyncModel::" #step "(PWModelTable*, PWModelTable*)", PWStatusModelTableNotExist, \
            compareWith<&PWSyncModel::step, false>, true, {}, "target"                      \
    }

const std::vector<Stranger> kNullOnly = {Stranger::Null};
const std::vector<Stranger> kHeldElsewhere = {Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded};
const std::vector<Stranger> kNullOrForeign = {Stranger::Null, Stranger::Foreign};
/// What the end of another model's import is: none of this model's objects is an import that another began.
const std::vector<Stranger> kForeignOnly = {Stranger::Foreign};
/// What a diagram's drag slot refuses: an image dragged on another diagram.
const std::vector<Stranger> kOtherDiagram = {Stranger::Foreign, Stranger::TakenOut};
constexpr bool kItself = false;
constexpr FormerName kFormer = {"t", "", false};
constexpr const char* kUpdateReferences =
    "PWModelView::cmdUpdateReferences(const PWModelObject&, const plotweave::FormerName&, CMDList*)";

const std::vector<Door> kPlainDoors = {
    // What the host's event code calls.
    {"PWModel::relationEndsDidChange(PWModelRelation*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.own->relationEndsDidChange(s.relation); }); }},
    {"PWModel::notifyPropertiesChanged(PWDiagramObject*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.own->notifyPropertiesChanged(boxOf(d, s)); }); },
     true,
     {Stranger::Foreign}},
    {"pwGuessFieldType(PWModelField*, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { pwGuessFieldType(s.column); }); }, true, kNotHeld},
    {"PWModel::removeModelAndDiagramRelations(PWModelRelation*, CMDList*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) {
         CMDList steps;
         return d.own->removeModelAndDiagramRelations(s.relation, &steps);
     }},
    // The edit in place, begun and ended only through a control of the model, on a box that its diagram holds.
    {"PWDiagramObject::beginEdit(PWControl*, EditorFieldType, _PWRect, PWColor, const char*, const std::string&, int, int, PWColor)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         StrangerControl control(d, s);
         return beginEditOf(d, myBox(d), control.get());
     }},
    {"PWDiagramObject::beginEdit(PWControl*, EditorFieldType, _PWRect, PWColor, const char*, const std::string&, int, int, PWColor)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         Attached mine(d.own.get());
         return beginEditOf(d, s.figures.box, &mine.viewer);
     },
     kItself},
    {"PWDiagramObject::endEdit(PWControl*, const char*, int)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         StrangerControl control(d, s);
         return myBox(d)->endEdit(control.get(), "renamed", 0);
     }},
    {"PWDiagramObject::endEdit(PWControl*, const char*, int)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         Attached mine(d.own.get());
         return s.figures.box->endEdit(&mine.viewer, "renamed", 0);
     },
     kItself},
    {"PWViewer::setEditTimer(PWDiagramObject*, int)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         Attached mine(d.own.get());
         return recorded(d, [&] { mine.viewer.setEditTimer(boxOf(d, s), 0); });
     }},
    {"PWControl::setEditTimer(PWDiagramObject*, int)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         Attached mine(d.own.get());
         PWControl& control = mine.viewer;
         return recorded(d, [&] { control.setEditTimer(boxOf(d, s), 0); });
     }},
    {"PWDiagramNote::editNote(PWControl*, bool)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return deferEditOf(d, s, d.mine.figures.note, &PWDiagramNote::editNote); }},
    {"PWDiagramLabel::editNote(PWControl*, bool)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return deferEditOf(d, s, d.mine.figures.label, &PWDiagramLabel::editNote); }},
    {"PWDiagramLayer::editName(PWControl*, bool)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return deferEditOf(d, s, d.mine.figures.layer, &PWDiagramLayer::editName); }},
    // What a pointer over a connector or a box shows.
    {"PWDiagramRelationBase::updateMouseCursor(PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         StrangerControl control(d, s);
         return recorded(d, [&] { connectorOf(d.mine)->updateMouseCursor(control.get()); });
     }},
    {"PWDiagramTable::highlightColumn(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { myBox(d)->highlightColumn(s.column); }); }},
    {"PWDiagramTableBase::highlightColumn(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         PWDiagramTableBase* box = myBox(d);
         return recorded(d, [&] { box->highlightColumn(s.column); });
     }},
    // A connector following its ends in a drag.
    {"PWDiagramRelationBase::updateVerticeOnTableMove(PWDiagramTableBase*, int, int, bool)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         return followBox(d, s, [](PWDiagramRelation& c, PWDiagramTable* box) {
             c.updateVerticeOnTableMove(box, 40, 40, /*both=*/true);
         });
     }},
    {"PWDiagramRelationBase::updateVerticeOnTableResize(PWDiagramTableBase*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         return followBox(d, s, [](PWDiagramRelation& c, PWDiagramTable* box) { c.updateVerticeOnTableResize(box); });
     }},
    // The model's lists of controls and diagrams, and a diagram's of objects.
    {"PWModel::removeControl(PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         StrangerControl control(d, s);
         return recorded(d, [&] { d.own->removeControl(control.get()); });
     }},
    {"PWModel::removeDiagram(PWDiagram*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return d.own->removeDiagram(s.diagram); }},
    {"PWDiagram::removeDiagramObject(PWDiagramObject*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) { return d.mine.diagram->removeDiagramObject(boxOf(d, s)); }},
    {"PWDiagram::createDiagramViewRelation(PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.diagram->createDiagramViewRelation(nullptr, viewBoxOf(d, s), myBox(d));
     },
     true, {}, "source"},
    {"PWDiagram::createDiagramViewRelation(PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.diagram->createDiagramViewRelation(
             nullptr, d.mine.diagram->findDiagramViewByModelView(d.mine.view), boxOf(d, s));
     },
     true, {}, "target"},
    // The selection and order of a diagram's lists.
    {"PWDiagram::selectObject(PWDiagramObject*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.diagram->selectObject(boxOf(d, s)); }); }},
    {"PWDiagram::unselectObject(PWDiagramObject*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         PWDiagramTable* box = boxOf(d, s);
         if (box) box->setSelected(true);
         return recorded(d, [&] { d.mine.diagram->unselectObject(box); });
     }},
    {"PWDiagram::setIndexOfDiagramObject(PWDiagramObject*, int)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         return recorded(d, [&] { d.mine.diagram->setIndexOfDiagramObject(boxOf(d, s), 0); });
     }},
    // The records of a diagram, which the clipboard and the file reach.
    {"PWDiagram::copy(GDiagram*, CMDList*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects&) {
         d.mine.diagram->selectObject(myBox(d));
         return recorded(d, [&] { d.mine.diagram->copy(nullptr, nullptr); });
     },
     true, kNullOnly},
    {"PWDiagram::copy(GDiagram*, CMDList*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         GDiagram record;
         CMDList steps;
         const PWStatus status = recorded(d, [&] { s.diagram->copy(&record, &steps); });
         EXPECT_TRUE(steps.empty());
         return status;
     },
     kItself},
    {"PWDiagram::save(GDiagram*) const", PWStatusDiagramNotExist,
     [](Doors& d, const Objects&) { return d.mine.diagram->save(nullptr); }, true, kNullOnly},
    {"PWDiagram::load(const GDiagram*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects&) { return d.mine.diagram->load(nullptr); }, true, kNullOnly},
    // Without a list, each change of a paste would be a step of its own.
    {"PWModel::paste(CMDList*, const void*, int, _PWPoint, PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects&) { return d.own->paste(nullptr, nullptr, 0, {-1, -1}, nullptr); }, true, kNullOnly},
    // An import that another model began is that model's to end.
    {"PWModel::endImport(DatabaseType, CMDList*, const char*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects&) {
         return recorded(d, [&] { d.own->endImport(DatabaseTypeMySQL, d.other->startImport(), "import"); });
     },
     true, kForeignOnly},
    // The steps of a comparison, which a host may call on their own.
    {"PWSyncModel::DoCompareRules(PWModelView*, PWModelView*)", PWStatusModelViewNotExist, compareRulesWith<true>, true,
     {}, "source"},
    {"PWSyncModel::DoCompareRules(PWModelView*, PWModelView*)", PWStatusModelViewNotExist, compareRulesWith<false>,
     true, {}, "target"},
    COMPARE_DOORS(DoCompareFields),
    COMPARE_DOORS(DoCompareFieldsForMySQL),
    COMPARE_DOORS(DoComparePrimaryKeys),
    COMPARE_DOORS(DoComparePrimaryKeysForMySQL),
    COMPARE_DOORS(DoCompareForeignKeys),
    COMPARE_DOORS(DoCompareIndexes),
    COMPARE_DOORS(DoCompareUniques),
    COMPARE_DOORS(DoCompareChecks),
    COMPARE_DOORS(DoCompareExcludes),
    COMPARE_DOORS(DoCompareTriggers),
    COMPARE_DOORS(DoCompareRules),
    {"PWDiagram::paste(const GDiagram*, CMDList*, long, _PWPoint, PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects&) {
         CMDList steps;
         return recorded(d, [&] { d.mine.diagram->paste(nullptr, &steps, 0, {-1, -1}, nullptr); });
     },
     true, kNullOnly},
    {"PWDiagram::paste(const GDiagram*, CMDList*, long, _PWPoint, PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects&) {
         const GDiagram record;
         return recorded(d, [&] { d.mine.diagram->paste(&record, nullptr, 0, {-1, -1}, nullptr); });
     },
     true, kNullOnly},
    // No control is one that scrolls nowhere.
    {"PWDiagram::paste(const GDiagram*, CMDList*, long, _PWPoint, PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         CMDList steps;
         const GDiagram record;
         StrangerControl control(d, s);
         return recorded(d, [&] { d.mine.diagram->paste(&record, &steps, 0, {20, 20}, control.get()); });
     },
     true, kHeldElsewhere},
    {"PWDiagram::configRightClickParam(PWMsgRightClickObjectParam*, _PWPoint, bool)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects&) {
         return recorded(d, [&] { d.mine.diagram->configRightClickParam(nullptr, {20, 20}, false); });
     },
     true, kNullOnly},
    {"PWDiagramTableBase::editField(PWControl*, int, bool)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         StrangerControl control(d, s);
         PWDiagramTable* box = d.mine.diagram->findDiagramTableByModelTable(d.mine.table);
         return recorded(d, [&] { box->editField(control.get(), 0, false); });
     }},
    {"PWDiagramTableBase::editField(PWControl*, int, bool)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         PWViewer viewer;
         viewer.setModel(d.own.get());
         const PWStatus status = recorded(d, [&] { s.figures.box->editField(&viewer, 0, false); });
         viewer.setModel(nullptr);
         return status;
     },
     kItself},

    // The plain set-alls, which take over another object's columns.
    {"PWModelPrimaryKey::setModelPrimaryKey(const PWModelPrimaryKey*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->getModelPrimaryKey()->setModelPrimaryKey(keyOf(s)); }, true,
     kHeldElsewhere},
    {"PWModelPrimaryKey::setModelPrimaryKey(const PWModelPrimaryKey*)", PWStatusModelPrimaryKeyError,
     [](Doors& d, const Objects&) { return d.mine.table->getModelPrimaryKey()->setModelPrimaryKey(nullptr); }, true,
     kNullOnly},
    {"PWModelIndex::setModelIndex(const PWModelIndex*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.index->setModelIndex(s.index); }, true, kHeldElsewhere},
    {"PWModelIndex::setModelIndex(const PWModelIndex*)", PWStatusModelIndexError,
     [](Doors& d, const Objects& s) { return d.mine.index->setModelIndex(s.index); }, true, kNullOnly},
    {"PWModelUnique::setModelUnique(const PWModelUnique*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.unique->setModelUnique(s.unique); }, true, kHeldElsewhere},
    {"PWModelUnique::setModelUnique(const PWModelUnique*)", PWStatusModelUniqueError,
     [](Doors& d, const Objects& s) { return d.mine.unique->setModelUnique(s.unique); }, true, kNullOnly},
    {"PWModelExclude::setModelExclude(const PWModelExclude*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.exclude->setModelExclude(s.exclude); }, true, kHeldElsewhere},
    {"PWModelExclude::setModelExclude(const PWModelExclude*)", PWStatusModelExcludeError,
     [](Doors& d, const Objects& s) { return d.mine.exclude->setModelExclude(s.exclude); }, true, kNullOnly},
    {"PWModelTrigger::setModelTrigger(const PWModelTrigger*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.trigger->setModelTrigger(s.trigger); }, true, kHeldElsewhere},
    {"PWModelTrigger::setModelTrigger(const PWModelTrigger*)", PWStatusModelTriggerError,
     [](Doors& d, const Objects& s) { return d.mine.trigger->setModelTrigger(s.trigger); }, true, kNullOnly},
    // A definition of the customer table itself, naming the stranger's column: the one that a step took out of that
    // table is no longer among its columns.
    {"PWModelUnique::setModelUnique(const PWModelUnique*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.unique->setModelUnique(definitionNaming<PWModelUnique>(d.mine, s).get());
     },
     true, kHeldElsewhere},
    {"PWModelTrigger::setModelTrigger(const PWModelTrigger*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.trigger->setModelTrigger(definitionNaming<PWModelTrigger>(d.mine, s).get());
     },
     true, kHeldElsewhere},

    // The plain setters of an entry's column; the index and the exclusion constraint are the orders table's, the unique
    // constraint and the trigger the customer's. An entry of an expression has none.
    {"PWModelIndexField::setField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.indexColumn->setField(s.column); }); }, true,
     kHeldElsewhere},
    {"ConstraintEntry::setField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return recorded(d, [&] { d.mine.exclude->modelExcludeElementAtIndex(0)->setField(s.column); });
     },
     true, kHeldElsewhere},
    {"ConstraintEntry::setField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return recorded(d, [&] { d.mine.unique->modelUniqueFieldAtIndex(0)->setField(s.column); });
     },
     true, kHeldElsewhere},
    {"ConstraintEntry::setField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return recorded(d, [&] { d.mine.trigger->modelTriggerFieldAtIndex(0)->setField(s.column); });
     },
     true, kHeldElsewhere},
    // The plain setters of a whole entry, handed the stranger's, which names a column of the stranger's table.
    {"PWModelIndexField::setModelIndexField(const PWModelIndexField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.indexColumn->setModelIndexField(s.indexColumn); }, true,
     kHeldElsewhere},
    {"PWModelExcludeElement::setModelExcludeField(const PWModelExcludeElement*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.exclude->modelExcludeElementAtIndex(0)->setModelExcludeField(
             s.exclude->modelExcludeElementAtIndex(0));
     },
     true, kHeldElsewhere},
    {"PWModelUniqueField::setModelUniqueField(const PWModelUniqueField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.unique->modelUniqueFieldAtIndex(0)->setModelUniqueField(s.unique->modelUniqueFieldAtIndex(0));
     },
     true, kHeldElsewhere},
    {"PWModelTriggerField::setModelTriggerField(const PWModelTriggerField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.trigger->modelTriggerFieldAtIndex(0)->setModelTriggerField(
             s.trigger->modelTriggerFieldAtIndex(0));
     },
     true, kHeldElsewhere},

    // The plain setters of a relation's tables, and the relation made from two tables.
    {"PWModelRelation::setModelRelation(const PWModelRelation*, bool&, CMDList*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         bool structural = false;
         return d.mine.relation->setModelRelation(s.relation, structural);
     },
     true, kHeldElsewhere},
    {"PWModelRelation::setModelRelation(const PWModelRelation*, bool&, CMDList*)", PWStatusModelRelationError,
     [](Doors& d, const Objects&) {
         bool structural = false;
         return d.mine.relation->setModelRelation(nullptr, structural);
     },
     true, kNullOnly},
    {"PWModelRelation::setModelRelation(const PWModelRelation*, bool&, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return setRelationNaming(d, s, /*sourceEnd=*/true); }, true, kHeldElsewhere},
    {"PWModelRelation::setModelRelation(const PWModelRelation*, bool&, CMDList*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return setRelationNaming(d, s, /*sourceEnd=*/false); }, true, kHeldElsewhere},
    // A relation that the model holds keeps a table at each end, as a file names both, and its lists name columns.
    {"PWModelRelation::setSourceTable(PWModelTable*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         const PWStatus status = recorded(d, [&] { d.mine.relation->setSourceTable(s.table); });
         EXPECT_EQ(d.mine.relation->getSourceTable(), d.mine.table);
         return status;
     }},
    {"PWModelRelation::setTargetTable(PWModelTable*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.relation->setTargetTable(s.table); }); }},
    // The plain setters of a relation's columns; an end of no table takes only its model's, and null is none.
    {"PWModelRelation::setSourceFields(std::vector<PWModelField*>)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.relation->setSourceFields({s.column}); }); },},
    {"PWModelRelation::setTargetFields(std::vector<PWModelField*>)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.mine.relation->setTargetFields({s.column}); }); },},
    {"PWModelRelation::setAttributes(plotweave::RelationAttributes)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return setAttributesNaming(d, s, /*sourceEnd=*/true); }, true, kHeldElsewhere},
    {"PWModelRelation::setAttributes(plotweave::RelationAttributes)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return setAttributesNaming(d, s, /*sourceEnd=*/false); }, true, kHeldElsewhere},
    {"PWModelRelation::setSourceFields(std::vector<PWModelField*>)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return withoutSourceTable(d, [&](PWModelRelation& copy) { copy.setSourceFields({s.column}); });
     },
     // A relation that the model does not hold may take a column that it does not hold either.
     true, {Stranger::Foreign, Stranger::TakenOut}},
    {"PWModelRelation::addSourceField(PWModelField*)", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return withoutSourceTable(d, [&](PWModelRelation& copy) { copy.addSourceField(s.column); });
     },
     // A relation that the model does not hold may take a column that it does not hold either.
     true, {Stranger::Foreign, Stranger::TakenOut}},
    {"PWModel::createModelAndDiagramRelations(PWModelRelation**, const char*, std::vector<PWDiagramRelation*>*, PWModelTable*, PWModelTable*, bool, CMDList*)", PWStatusModelRelationSrcTableNotExist,
     [](Doors& d, const Objects& s) {
         return d.own->createModelAndDiagramRelations(nullptr, "x", nullptr, s.table, d.mine.table, false, nullptr);
     },
     true, {}, "source"},
    {"PWModel::createModelAndDiagramRelations(PWModelRelation**, const char*, std::vector<PWDiagramRelation*>*, PWModelTable*, PWModelTable*, bool, CMDList*)", PWStatusModelRelationTarTableNotExist,
     [](Doors& d, const Objects& s) {
         return d.own->createModelAndDiagramRelations(nullptr, "x", nullptr, d.mine.table, s.table, false, nullptr);
     },
     true, {}, "target"},

    // The plain setters of a connector's boxes.
    {"PWDiagramRelationBase::setSourceDTable(PWDiagramTableBase*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) { return setBoxNaming(d, s, /*sourceEnd=*/true); }},
    {"PWDiagramRelationBase::setTargetDTable(PWDiagramTableBase*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) { return setBoxNaming(d, s, /*sourceEnd=*/false); }},

    // The plain setters of what a diagram object points to. No layer carries an object, no object is named, and no
    // image is dragged; an object always has its name.
    {"PWDiagramObject::setLinkedName(PWDiagramLinkedName*)", PWStatusDiagramObjectNotExist, setLinkedNameNaming},
    {"PWDiagramLinkedName::setLinkedObject(PWDiagramObject*)", PWStatusDiagramObjectNotExist, setLinkedObjectNaming, true,
     kHeldElsewhere},
    {"PWDiagramObject::setMovingLayer(PWDiagramLayer*)", PWStatusDiagramObjectNotExist, setMovingLayerNaming, true, kHeldElsewhere},
    {"PWDiagram::setDragField(PWDiagramDragField*)", PWStatusDiagramObjectNotExist, setDragFieldNaming, true, kOtherDiagram},

    // The plain moves between schemas. No schema is a place too.
    {"PWModelTable::setModelDBSchema(PWModelDBSchema*)", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->setModelDBSchema(s.schema); }, true, kHeldElsewhere},
    {"PWModelView::setModelDBSchema(PWModelDBSchema*)", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->setModelDBSchema(s.schema); }, true, kHeldElsewhere},

    // What rewrites a view after another object changed; a reference is never null.
    {kUpdateReferences, PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateReferences(*s.table, kFormer); }, true,
     kHeldElsewhere, "object"},
    {kUpdateReferences, PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateReferences(*s.view, kFormer); }, true,
     kHeldElsewhere, "object"},

    // The outputs, bound to a diagram that is not the model's to paint.
    {"PWOutputPNG::setOutputProperties(PWDiagram*, const char*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return bindOutput<PWOutputPNG>(d, s); }},
    {"PWOutputJPG::setOutputProperties(PWDiagram*, const char*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return bindOutput<PWOutputJPG>(d, s); }},
    {"PWOutputSnapshot::setOutputProperties(PWDiagram*, _PWRect, _PWSize, double, const char*, bool)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         return bindOutput<PWOutputSnapshot>(d, [&](PWOutputSnapshot& output, const char* path) {
             return output.setOutputProperties(s.diagram, {{0, 0}, {100, 100}}, {50, 50}, 1.0, path, true);
         });
     }},
    {"PWOutputPDF::setOutputProperties(PWDiagram*, int, int, int, int, const char*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         return bindOutput<PWOutputPDF>(d, [&](PWOutputPDF& output, const char* path) {
             return output.setOutputProperties(s.diagram, 0, 0, 1, 1, path);
         });
     }},
    {"PWOutputSVG::setOutputProperties(PWDiagram*, const char*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return bindOutput<PWOutputSVG>(d, s); }},
    {"PWOutputPrinter::setOutputProperties(PWDiagram*, CGContext*, _PWRect, int)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         const Picture paper({100, 100});
         CGContext printer(paper.context());
         PWOutputPrinter output(d.own.get());
         const PWStatus status = output.setOutputProperties(s.diagram, &printer, {{0, 0}, {100, 100}}, 72);
         output.paint();
         EXPECT_EQ(paper.at({50, 50}), Picture({1, 1}).at({0, 0}));
         return status;
     }},
};

INSTANTIATE_TEST_SUITE_P(Plain, DoorTest, testing::ValuesIn(casesOf(registerDoors(kPlainDoors))), nameOfCase);

/// The model that stands for the stranger: none, or the other open one.
PWModel* modelOf(Doors& d, const Objects& s) {
    return &s == &d.theirs ? d.other.get() : nullptr;
}

// What is handed a whole model, or the host's designer: a control attaches to whichever model it is handed, and a
// comparison compares whichever it is handed, which neither changes; none detaches the control, makes no comparison
// and closes no designer.
const std::vector<Door> kHandedAModelDoors = {
    {"PWControl::setModel(PWModel*)", PWStatusSuccess,
     [](Doors& d, const Objects& s) {
         PWModel* model = modelOf(d, s);
         {
             PWViewer viewer;
             viewer.setModel(d.own.get());
             viewer.setModel(model);
             EXPECT_EQ(viewer.getModel(), model);
             EXPECT_EQ(d.own->getControls().size(), 0U);
             if (model) {
                 EXPECT_EQ(model->getControls().size(), 1U);
             }
         }
         // A control that goes leaves no model with its address.
         if (model) {
             EXPECT_EQ(model->getControls().size(), 0U);
         }
         return d.own->getLastStatus();
     },
     true, kNullOrForeign},
    {"PWNavigator::setModel(PWModel*)", PWStatusSuccess,
     [](Doors& d, const Objects& s) {
         PWNavigator navigator;
         navigator.setModel(modelOf(d, s));
         EXPECT_EQ(navigator.getModel(), nullptr);
         EXPECT_EQ(d.other->getControls().size(), 0U);
         return d.own->getLastStatus();
     },
     true, kNullOrForeign},
    {"createSyncModel(PWModel*, DatabaseType, int, ServerEdition, const std::string&)", PWStatusSuccess,
     [](Doors& d, const Objects& s) {
         PWModel* model = modelOf(d, s);
         PWSyncModel* sync = createSyncModel(model, DatabaseTypePostgreSQL, 0, ServerEditionOrdinary, "public");
         EXPECT_EQ(sync ? sync->getSourceModel() : nullptr, model);
         freeSyncModel(sync);
         return d.own->getLastStatus();
     },
     true, kNullOrForeign},
    {"cmdDesignModelTable(PWDesignModelTable*, bool)", PWStatusSuccess,
     [](Doors&, const Objects&) { return cmdDesignModelTable(nullptr, /*ok=*/true); }, true, kNullOnly},
    {"cmdDesignModelView(PWDesignModelView*, bool, CMDList*)", PWStatusSuccess,
     [](Doors&, const Objects&) { return cmdDesignModelView(nullptr, /*ok=*/true); }, true, kNullOnly},
};

INSTANTIATE_TEST_SUITE_P(HandedAModel, DoorTest, testing::ValuesIn(casesOf(registerDoors(kHandedAModelDoors))),
                         nameOfCase);

/// A table's list takes back the children that a plain remove let go, and no other table's list takes them: each names
/// for life the table it was made for.
TEST(PlainDoors, AChildLetGoByItsTableJoinsNoOther) {
    Doors d;
    PWModelTable* orders = d.mine.table;
    PWModelTable* customer = d.mine.relation->getTargetTable();
    PWModelField* column = d.mine.column;
    const int position = orders->indexOfModelField(column);
    ASSERT_EQ(orders->removeModelField(column), PWStatusSuccess);
    EXPECT_EQ(customer->addModelField(column), PWStatusModelFieldNotExist);
    EXPECT_EQ(d.own->getLastStatus(), PWStatusModelFieldNotExist);
    EXPECT_EQ(customer->indexOfModelField(column), -1);
    EXPECT_EQ(orders->insertModelField(column, position), PWStatusSuccess);
    EXPECT_EQ(column->getModelTable(), orders);

    PWModelIndex* index = d.mine.index;
    ASSERT_EQ(orders->removeModelIndex(index), PWStatusSuccess);
    EXPECT_EQ(customer->addModelIndex(index), PWStatusModelIndexNotExist);
    EXPECT_EQ(orders->insertModelIndex(index, 0), PWStatusSuccess);
}

/// A box on a diagram that a step took out is not the model's to edit: its table keeps its name.
TEST(PlainDoors, AnEditOfABoxOnADiagramTakenOutIsRefused) {
    Doors d;
    Attached mine(d.own.get());
    PWDiagramTable* box = myBox(d);
    PWDiagram* spare = nullptr;
    ASSERT_EQ(d.own->cmdCreateDiagram(&spare), PWStatusSuccess);
    ASSERT_EQ(d.own->cmdDeleteDiagram(d.mine.diagram), PWStatusSuccess);
    const int steps = d.own->getUndoCount();
    EXPECT_EQ(box->endEdit(&mine.viewer, "renamed", 0), PWStatusDiagramObjectNotExist);
    EXPECT_EQ(d.own->getUndoCount(), steps);
    EXPECT_STREQ(d.mine.table->getName(), "orders");
}

/// The steps of another model's import never join this model's history, whose undo and redo would replay them on that
/// model's objects after it is gone.
TEST(PlainDoors, AnImportOfAnotherModelLeavesNoStepHere) {
    Doors d;
    CMDList* theirs = d.other->startImport();
    PWModelTable* table = nullptr;
    ASSERT_EQ(d.other->cmdCreateModelTable(&table, "imported", "shop", theirs), PWStatusSuccess);
    const int steps = d.own->getUndoCount();
    d.own->endImport(DatabaseTypeMySQL, theirs, "import");
    EXPECT_EQ(d.own->getLastStatus(), PWStatusModelTableNotExist);
    EXPECT_EQ(d.own->getUndoCount(), steps);
    d.other.reset();
    d.own->undo();
    d.own->redo();
    GModel record;
    EXPECT_EQ(d.own->save(record), PWStatusSuccess);
}

/// A column list with a null entry, which no setter takes, is a state that undo puts back.
TEST(PlainDoors, UndoPutsBackARelationWhoseColumnsHoldANullEntry) {
    Doors d;
    PWModelRelation& relation = *d.mine.relation;
    const std::vector<PWModelField*> columns = *relation.getSourceFields();
    rawSourceColumns(relation) = {nullptr};
    ASSERT_EQ(relation.getSourceFields()->size(), 1U);
    const std::unique_ptr<PWModelRelation> definition(relation.copy());
    definition->setSourceFields(columns);
    ASSERT_EQ(relation.cmdSetModelRelation(definition.get()), PWStatusSuccess);
    d.own->undo();
    EXPECT_EQ(*relation.getSourceFields(), std::vector<PWModelField*>{nullptr});
    d.own->redo();
    EXPECT_EQ(*relation.getSourceFields(), columns);
}

/// A refused binding leaves the one before it: the file of that diagram is still written.
TEST(PlainDoors, ARefusedDiagramLeavesTheOutputAsItWas) {
    Doors d;
    const TempFolder folder;
    const std::string path = folder.file("before.jpg");
    {
        PWOutputSnapshot output(d.own.get());
        ASSERT_EQ(output.setOutputProperties(d.mine.diagram, {{0, 0}, {200, 200}}, {50, 50}, 1.0, path.c_str(), true),
                  PWStatusSuccess);
        EXPECT_EQ(output.setOutputProperties(d.theirs.diagram, {{0, 0}, {200, 200}}, {50, 50}, 1.0, "x.jpg", true),
                  PWStatusDiagramNotExist);
        output.paint();
    }
    EXPECT_TRUE(std::filesystem::exists(path));
}

/// Each output, bound to this model's diagram, which a step then takes out: every paint asks again, without reading
/// the diagram, which the history frees once it lets the step go. Nothing is written, and the printer's paper stays
/// blank.
TEST(PlainDoors, APaintOfADiagramTakenOutSinceTheBindingIsRefused) {
    using Bind = std::function<std::unique_ptr<PWOutput>(PWModel*, PWDiagram*, const char*, CGContext*)>;
    const auto plain = []<class Output>(Output*) -> Bind {
        return [](PWModel* model, PWDiagram* diagram, const char* path, CGContext*) {
            auto output = std::make_unique<Output>(model);
            EXPECT_EQ(output->setOutputProperties(diagram, path), PWStatusSuccess);
            return output;
        };
    };
    const std::vector<std::pair<const char*, Bind>> outputs = {
        {"png", plain(static_cast<PWOutputPNG*>(nullptr))},
        {"jpg", plain(static_cast<PWOutputJPG*>(nullptr))},
        {"svg", plain(static_cast<PWOutputSVG*>(nullptr))},
        {"snapshot",
         [](PWModel* model, PWDiagram* diagram, const char* path, CGContext*) {
             auto output = std::make_unique<PWOutputSnapshot>(model);
             EXPECT_EQ(output->setOutputProperties(diagram, {{0, 0}, {200, 200}}, {50, 50}, 1.0, path, true),
                       PWStatusSuccess);
             return output;
         }},
        {"pdf",
         [](PWModel* model, PWDiagram* diagram, const char* path, CGContext*) {
             auto output = std::make_unique<PWOutputPDF>(model);
             EXPECT_EQ(output->setOutputProperties(diagram, 0, 0, 1, 1, path), PWStatusSuccess);
             return output;
         }},
        {"printer",
         [](PWModel* model, PWDiagram* diagram, const char*, CGContext* printer) {
             auto output = std::make_unique<PWOutputPrinter>(model);
             EXPECT_EQ(output->setOutputProperties(diagram, printer, {{0, 0}, {100, 100}}, 72), PWStatusSuccess);
             return output;
         }},
    };
    for (const auto& [kind, bind] : outputs) {
        SCOPED_TRACE(kind);
        Doors d;
        const TempFolder folder;
        const std::string path = folder.file(kind);
        const Picture paper({100, 100});
        CGContext printer(paper.context());
        {
            const std::unique_ptr<PWOutput> output = bind(d.own.get(), d.mine.diagram, path.c_str(), &printer);
            ASSERT_EQ(d.own->cmdDeleteDiagram(d.mine.diagram), PWStatusSuccess);
            d.own->succeed();
            output->paint();
            EXPECT_EQ(d.own->getLastStatus(), PWStatusDiagramNotExist);
            d.own->resetHistory();
            d.own->succeed();
            output->paint();
            EXPECT_EQ(d.own->getLastStatus(), PWStatusDiagramNotExist);
        }
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(paper.at({50, 50}), Picture({1, 1}).at({0, 0}));
    }
}

/// What a getter hands out to change, a caller changes behind the rules of the setters beside it: a relation's
/// columns, a designer's commands, the vertices of a line being drawn. Only the synchronisation's scratch order of
/// columns, which no file holds and no rule guards, is handed out so.
TEST(PlainDoors, NoGetterHandsOutAHeldListToChange) {
    static const std::regex list(R"(^(std::vector<.*>|CMDList|std::map<.*>|std::set<.*>|PWList<.*>)[*&]$)");
    std::vector<std::string> changeable;
    for (const Declaration& d : publicDeclarations()) {
        if (d.isConst || d.isStatic || !d.name.starts_with("get")) continue;
        if (std::regex_match(d.returned, list)) changeable.push_back(d.key);
    }
    EXPECT_THAT(changeable, testing::ElementsAre("PWModelTable::getTempOrderedFields()"));
}

}  // namespace
}  // namespace plotweave::test

namespace plotweave::test {
namespace {

/// A record that a host hands over as null is a file without the entry: refused, recorded, and nothing read.
TEST(RecordDoors, ANullRecordIsRefusedAsAFileWithoutTheEntry) {
    auto model = makeModel(DatabaseTypePostgreSQL);
    const Design design = buildDesign(*model);
    PWDiagram* diagram = drawAll(*model);
    std::vector<_PWPoint> points{{10, 10}, {200, 10}};
    PWDiagramNote* note = nullptr;
    PWDiagramLabel* label = nullptr;
    PWDiagramLine* line = nullptr;
    PWDiagramArrow* arrow = nullptr;
    PWDiagramLayer* layer = nullptr;
    PWDiagramShape* figure = nullptr;
    ASSERT_EQ(diagram->createDiagramNote(&note, {300, 600}, "n"), PWStatusSuccess);
    ASSERT_EQ(diagram->createDiagramLabel(&label, {300, 700}, "l"), PWStatusSuccess);
    ASSERT_EQ(diagram->createDiagramLine(&line, &points, "line"), PWStatusSuccess);
    ASSERT_EQ(diagram->createDiagramArrow(&arrow, &points, "arrow"), PWStatusSuccess);
    ASSERT_EQ(diagram->createDiagramLayer(&layer, PWMakeRect(600, 600, 200, 200), "layer"), PWStatusSuccess);
    ASSERT_EQ(diagram->createDiagramShape(&figure, {50, 800}, "cloud", PWDiagramShapeTypeEllipse), PWStatusSuccess);
    model->resetHistory();
    PWModelTable& customer = *design.customer;
    PWModelTable& orders = *design.orders;
    PWDiagramTable* box = diagram->findDiagramTableByModelTable(&orders);
    PWDiagramView* viewBox = diagram->findDiagramViewByModelView(design.view);
    PWDiagramRelation* connector = diagram->findDiagramRelationByModelRelation(design.relation);
    PWDiagramViewRelation* viewConnector = diagram->findDiagramViewRelation(viewBox, box);
    ASSERT_TRUE(box && viewBox && connector && viewConnector && connector->getLinkedName());
    PWPaper paper = *model->getPaper();

    // An entry of an index or a constraint belongs to no model, which would record its status.
    const std::pair<const char*, std::function<PWStatus()>> loads[] = {
        {"table", [&] { return orders.load(nullptr); }},
        {"column", [&] { return orders.modelFieldAtIndex(0)->load(nullptr); }},
        {"key", [&] { return orders.getModelPrimaryKey()->load(nullptr); }},
        {"index", [&] { return orders.modelIndexAtIndex(0)->load(nullptr); }},
        {"index entry", [&] { return (*orders.modelIndexAtIndex(0)->getModelIndexFields())[0]->load(nullptr); }},
        {"unique", [&] { return customer.modelUniqueAtIndex(0)->load(nullptr); }},
        {"unique entry", [&] { return (*customer.modelUniqueAtIndex(0)->getModelUniqueFields())[0]->load(nullptr); }},
        {"check", [&] { return orders.modelCheckAtIndex(0)->load(nullptr); }},
        {"exclude", [&] { return orders.modelExcludeAtIndex(0)->load(nullptr); }},
        {"exclude entry",
         [&] { return (*orders.modelExcludeAtIndex(0)->getModelExcludeElements())[0]->load(nullptr); }},
        {"rule", [&] { return customer.modelRuleAtIndex(0)->load(nullptr); }},
        {"trigger", [&] { return customer.modelTriggerAtIndex(0)->load(nullptr); }},
        {"trigger entry",
         [&] { return (*customer.modelTriggerAtIndex(0)->getModelTriggerFields())[0]->load(nullptr); }},
        {"view", [&] { return design.view->load(nullptr); }},
        {"schema", [&] { return orders.getModelDBSchema()->load(nullptr); }},
        {"relation", [&] { return design.relation->load(nullptr, model.get()); }},
        {"box", [&] { return box->load(nullptr); }},
        {"view box", [&] { return viewBox->load(nullptr); }},
        {"connector", [&] { return connector->load(nullptr); }},
        {"view connector", [&] { return viewConnector->load(nullptr); }},
        {"linked name", [&] { return connector->getLinkedName()->load(nullptr); }},
        {"note", [&] { return note->load(nullptr); }},
        {"label", [&] { return label->load(static_cast<const GDiagramLabel*>(nullptr)); }},
        {"linked label", [&] { return label->load(static_cast<const GDiagramLinkedLabel*>(nullptr)); }},
        {"line", [&] { return line->load(nullptr); }},
        {"arrow", [&] { return arrow->load(nullptr); }},
        {"layer", [&] { return layer->load(nullptr); }},
        {"figure", [&] { return figure->load(nullptr); }},
        {"paper", [&] { return paper.load(nullptr); }},
    };
    const std::string before = snapshot(*model);
    for (const auto& [what, load] : loads) {
        model->setLastStatus(PWStatusSuccess, "");
        EXPECT_EQ(load(), PWStatusModelInvalidFileFormat) << what;
        const std::string kind = what;
        if (kind != "paper" && !kind.ends_with(" entry")) {
            EXPECT_EQ(model->getLastStatus(), PWStatusModelInvalidFileFormat) << what;
        }
        EXPECT_EQ(snapshot(*model), before) << what;
    }
    EXPECT_EQ(model->getUndoCount(), 0);
}

}  // namespace
}  // namespace plotweave::test
