/*
 * Decides whether a value may go into a diagram or its objects, and brings some stored values into
 * range. A rule is a free function that compares its arguments with fixed bounds or with what the
 * model and diagram hold; it changes nothing and leaves telling the model of a refusal to its
 * caller. Colours, opacities and line widths inside a protobuf record are found by one recursive
 * walk, which recordAppearance uses to judge them and readAppearance to correct them in place. A
 * record has to be corrected before it is judged, since judging refuses the very numbers that
 * correcting would bring into range.
 */
#include "plotweave/diagram/DiagramRules.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::rules {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

/// Files of older versions kept the alpha from 0 to 255.
constexpr double kMostComponent = 255;
constexpr int kWidestLine = 100;

}  // namespace

// The diagram being named is left out of the comparison, so giving it the name it already has
// passes. With a null `diagram` no entry is left out.
PWStatus diagramName(const PWModel& model, const PWDiagram* diagram, std::string_view name) {
    if (name.empty()) return PWStatusNewNameCannotBeEmpty;
    for (const PWDiagram* other : model.getDiagrams()) {
        if (other != diagram && std::string_view(other->getName()) == name) return PWStatusNameUsedByOtherObject;
    }
    return PWStatusSuccess;
}

// The object type decides which cast is right, so a new type that a diagram shows once needs its
// own case; without one it falls to the default and is not refused here.
PWStatus newShowing(const PWDiagram& diagram, const PWModelObject& shown) {
    switch (shown.getObjectType()) {
        case PWModelObjectTypeTable:
            return allowIf(!diagram.findDiagramTableByModelTable(static_cast<const PWModelTable*>(&shown)),
                           PWStatusDiagramTableAlreadyExist);
        case PWModelObjectTypeView:
            return allowIf(!diagram.findDiagramViewByModelView(static_cast<const PWModelView*>(&shown)),
                           PWStatusDiagramViewAlreadyExist);
        case PWModelObjectTypeRelation:
            return allowIf(!diagram.findDiagramRelationByModelRelation(static_cast<const PWModelRelation*>(&shown)),
                           PWStatusDiagramObjectNotExist);
        default: return PWStatusSuccess;
    }
}

// Matches the target by name and schema, not by pointer, so the answer follows what the box is
// called at the time of the call. A source box without a model view is refused.
PWStatus viewRelation(const PWDiagramView& source, const PWDiagramTableBase& target) {
    const PWModelView* view = source.getModelView();
    return allowIf(view && view->isReferencingModelObject(target.getName(), target.getSchemaName()),
                   PWStatusDiagramObjectNotExist);
}

PWStatus newViewRelation(const PWDiagram& diagram, const PWDiagramView& source, const PWDiagramTableBase& target) {
    if (auto status = viewRelation(source, target); failed(status)) return status;
    return allowIf(!diagram.findDiagramViewRelation(&source, &target), PWStatusDiagramObjectNotExist);
}

PWStatus relationConnectorEnds(const PWModelRelation* relation, const PWDiagramTable* source,
                               const PWDiagramTable* target) {
    // The null tests stand first because the comparisons after them read through all three
    // pointers.
    const bool ends = relation && source && target && source->getModelTable() == relation->getSourceTable() &&
                      target->getModelTable() == relation->getTargetTable();
    return allowIf(ends, PWStatusDiagramObjectNotExist);
}

PWStatus viewRelationLeaving(const PWDiagramViewRelation& connector) {
    const PWDiagramView* source = connector.getSourceDView();
    const PWDiagramTableBase* target = connector.getTargetDTable();
    // The connector may leave when it lacks an end or when viewRelation no longer holds between
    // its boxes. The null tests must come before the call, which takes references.
    return allowIf(!source || !target || failed(viewRelation(*source, *target)), PWStatusModelObjectInUse);
}

// Takes the plain number and relies on the two enumerators being the ends of the range, so a
// notation added outside them is refused until the bounds move. figureKind, alignment and
// distribution work the same way.
Answer notation(std::int32_t notation) {
    return allowIf(within<std::int32_t>(notation, PWDiagramNotationDefault, PWDiagramNotationClassic),
                   PWStatusDiagramDimensionOutOfBound, Refused::Notation);
}

_PWSize readableSheetDimension(_PWSize pages) {
    constexpr int kMost = PWDiagram::kMaxSheetDimension;
    return {intoRange(pages.width, 1, kMost, 1), intoRange(pages.height, 1, kMost, 1)};
}

PWStatus sheetDimension(_PWSize pages) {
    const bool holds =
        within(pages.width, 1, PWDiagram::kMaxSheetDimension) && within(pages.height, 1, PWDiagram::kMaxSheetDimension);
    return allowIf(holds, PWStatusDiagramDimensionOutOfBound);
}

PWStatus fontSize(int size) {
    return allowIf(size >= 1, PWStatusDiagramFontSizeIsInvalid);
}

Answer colour(PWColor colour) {
    // Alpha shares the bound of the other components, so an alpha of 200 passes here, although an
    // opacity ends at 1.
    const bool holds = within(colour.r, 0.0, kMostComponent) && within(colour.g, 0.0, kMostComponent) &&
                       within(colour.b, 0.0, kMostComponent) && within(colour.a, 0.0, kMostComponent);
    return allowIf(holds, PWStatusDiagramFontSizeIsInvalid, Refused::Colour);
}

Answer opacity(double opacity) {
    return allowIf(within(opacity, 0.0, 1.0), PWStatusDiagramFontSizeIsInvalid, Refused::Opacity);
}

Answer lineWidth(int width) {
    return allowIf(within(width, 1, kWidestLine), PWStatusDiagramFontSizeIsInvalid, Refused::LineWidth);
}

namespace {

// Tells a visitor which rule a field falls under, and with that which typed reflection getter fits
// it.
enum class Appearance { Colour, Opacity, LineWidth };

/// Calls `visit(kind, record, field)` for each colour, opacity and line width in `record`, down through the messages
/// that it holds, until one answers a failure. `Record` is a message, or a const one.
template <class Record, class Visit>
Answer eachAppearance(Record& record, const Visit& visit) {
    const auto& access = *record.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // ListFields gives the fields that are set, so an absent colour or opacity is not visited. The
    // list is gathered before the visits, which lets readAppearance clear a field without
    // disturbing the loop.
    access.ListFields(record, &fields);
    for (const FieldDescriptor* field : fields) {
        Answer status = PWStatusSuccess;
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && field->message_type() == GColor::descriptor() &&
            !field->is_repeated()) {
            // A colour is handed over whole, and so is tested for before the branch that descends
            // into other messages.
            status = visit(Appearance::Colour, record, field);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            const int count = field->is_repeated() ? access.FieldSize(record, field) : 1;
            for (int i = 0; i < count && succeeded(status); ++i) {
                // A mutable record needs the Mutable getters so that changes reach the record
                // itself, which a const one does not offer. The field is known to be set, so
                // MutableMessage adds no empty message here.
                if constexpr (std::is_const_v<Record>) {
                    status = eachAppearance(field->is_repeated() ? access.GetRepeatedMessage(record, field, i)
                                                                 : access.GetMessage(record, field),
                                            visit);
                } else {
                    status = eachAppearance(field->is_repeated() ? *access.MutableRepeatedMessage(&record, field, i)
                                                                 : *access.MutableMessage(&record, field),
                                            visit);
                }
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE && field->lowercase_name() == "opacity") {
            status = visit(Appearance::Opacity, record, field);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32 && field->lowercase_name() == "linewidth") {
            // Type and lowercased name must both match: a field called lineWidth is found, while
            // line_width would not be, since lowercasing keeps the underscore.
            status = visit(Appearance::LineWidth, record, field);
        }
        // The first failure ends the walk, out of nested messages too, because each level hands it
        // up.
        if (failed(status)) return status;
    }
    return PWStatusSuccess;
}

}  // namespace

Answer recordAppearance(const Message& record) {
    // The walk looks at the fields of a record, so a record that is itself a colour has to be
    // judged here.
    if (record.GetDescriptor() == GColor::descriptor()) {
        return colour(PWMakeColor(static_cast<const GColor*>(&record)));
    }
    return eachAppearance(record, [](Appearance kind, const Message& holder, const FieldDescriptor* field) -> Answer {
        const auto& access = *holder.GetReflection();
        switch (kind) {
            case Appearance::Colour:
                return colour(PWMakeColor(static_cast<const GColor*>(&access.GetMessage(holder, field))));
            case Appearance::Opacity: return opacity(access.GetDouble(holder, field));
            case Appearance::LineWidth: return lineWidth(access.GetInt32(holder, field));
        }
        return PWStatusSuccess;
    });
}

// The visitor answers success in each case, so no field stops the walk and its result can be
// dropped.
void readAppearance(Message& record) {
    eachAppearance(record, [](Appearance kind, Message& holder, const FieldDescriptor* field) -> Answer {
        const auto& access = *holder.GetReflection();
        switch (kind) {
            case Appearance::Colour: {
                auto& stored = static_cast<GColor&>(*access.MutableMessage(&holder, field));
                const double components[] = {stored.r(), stored.g(), stored.b(), stored.a()};
                // This has to come before the clamps: comparisons with NaN are false, so
                // std::clamp would hand it through unchanged. One such component takes out the
                // entire colour.
                if (std::ranges::any_of(components, [](double c) { return std::isnan(c); })) {
                    access.ClearField(&holder, field);
                    break;
                }
                // A stored 300 becomes 255 and -5 becomes 0; infinities end at the bounds too.
                stored.set_r(std::clamp(stored.r(), 0.0, kMostComponent));
                stored.set_g(std::clamp(stored.g(), 0.0, kMostComponent));
                stored.set_b(std::clamp(stored.b(), 0.0, kMostComponent));
                stored.set_a(std::clamp(stored.a(), 0.0, kMostComponent));
                break;
            }
            case Appearance::Opacity: {
                const double stored = access.GetDouble(holder, field);
                if (std::isnan(stored)) {
                    access.ClearField(&holder, field);
                } else {
                    access.SetDouble(&holder, field, std::clamp(stored, 0.0, 1.0));
                }
                break;
            }
            // No version's setters took a width outside the rule's: a file that holds one is refused.
            case Appearance::LineWidth: break;
        }
        return PWStatusSuccess;
    });
}

PWStatus storedFrame(_PWRect frame) {
    // The smallest of the four numbers decides: origin (10, -1) with size 5 by 5 gives -1 and is
    // refused, while a frame of zeros passes.
    const bool holds = std::min({frame.origin.x, frame.origin.y, frame.size.width, frame.size.height}) >= 0;
    return allowIf(holds, PWStatusObjectsOutsideDiagram);
}

// The style is unsigned, so the lower end needs no test.
Answer drawingStyle(std::uint32_t style, std::uint32_t last) {
    return allowIf(style <= last, PWStatusDiagramFontSizeIsInvalid, Refused::DrawingStyle);
}

PWStatus figureKind(std::int32_t kind) {
    return allowIf(within<std::int32_t>(kind, PWDiagramShapeTypeRectangle, PWDiagramShapeTypeMobile),
                   PWStatusDiagramObjectNotExist);
}

PWStatus newVertex(int index, int lines) {
    return allowIf(within(index, 1, lines), PWStatusDiagramObjectNotExist);
}

// With 3 lines, vertices 1 and 2 can go; with a single line the range is 1 to 0, which holds no
// index.
PWStatus middleVertex(int index, int lines) {
    return allowIf(within(index, 1, lines - 1), PWStatusDiagramObjectNotExist);
}

PWStatus alignment(std::int32_t direction) {
    return allowIf(within<std::int32_t>(direction, PWObjectAlignLeft, PWObjectAlignBottom),
                   PWStatusDiagramObjectNotExist);
}

PWStatus distribution(std::int32_t direction) {
    return allowIf(within<std::int32_t>(direction, PWDirectionDown, PWDirectionRight), PWStatusDiagramObjectNotExist);
}

// Without diagrams the range is 0 to -1, so every index is refused.
PWStatus diagramIndex(int index, int diagrams) {
    return allowIf(within(index, 0, diagrams - 1), PWStatusDiagramNotExist);
}

// Pages 0 to 9 of a sheet of 4 give {1, 4}. Pages 5 to 9 give {5, 4}: a first page above the last
// is how an empty range is told, so a caller has to compare the two.
std::pair<int, int> pageRange(int first, int last, int pages) {
    return {std::max(first, 1), std::min(last, pages)};
}

PWStatus pagesOfSheet(int first, int last, int pages) {
    const auto [from, to] = pageRange(first, last, pages);
    return allowIf(from <= to, PWStatusDiagramDimensionOutOfBound);
}

}  // namespace plotweave::rules
