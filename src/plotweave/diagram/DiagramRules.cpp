#include "plotweave/diagram/DiagramRules.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::rules {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

PWStatus diagramName(const PWModel& model, const PWDiagram* diagram, std::string_view name) {
    if (name.empty()) return PWStatusNewNameCannotBeEmpty;
    for (const PWDiagram* other : model.getDiagrams()) {
        if (other != diagram && std::string_view(other->getName()) == name) return PWStatusNameUsedByOtherObject;
    }
    return PWStatusSuccess;
}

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

Answer notation(std::int32_t notation) {
    return allowIf(within<std::int32_t>(notation, PWDiagramNotationDefault, PWDiagramNotationClassic),
                   PWStatusDiagramDimensionOutOfBound, Refused::Notation);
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
    // Files of older versions kept the alpha from 0 to 255.
    constexpr double kMost = 255;
    const bool holds = within(colour.r, 0.0, kMost) && within(colour.g, 0.0, kMost) && within(colour.b, 0.0, kMost) &&
                       within(colour.a, 0.0, kMost);
    return allowIf(holds, PWStatusDiagramFontSizeIsInvalid, Refused::Colour);
}

Answer opacity(double opacity) {
    return allowIf(within(opacity, 0.0, 1.0), PWStatusDiagramFontSizeIsInvalid, Refused::Opacity);
}

Answer lineWidth(int width) {
    constexpr int kWidest = 100;
    return allowIf(within(width, 1, kWidest), PWStatusDiagramFontSizeIsInvalid, Refused::LineWidth);
}

Answer recordAppearance(const Message& record) {
    if (record.GetDescriptor() == GColor::descriptor()) {
        return colour(PWMakeColor(static_cast<const GColor*>(&record)));
    }
    const auto& access = *record.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    access.ListFields(record, &fields);
    for (const FieldDescriptor* field : fields) {
        Answer status = PWStatusSuccess;
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && field->is_repeated()) {
            for (int i = 0; i < access.FieldSize(record, field) && succeeded(status); ++i) {
                status = recordAppearance(access.GetRepeatedMessage(record, field, i));
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            status = recordAppearance(access.GetMessage(record, field));
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE && field->lowercase_name() == "opacity") {
            status = opacity(access.GetDouble(record, field));
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32 && field->lowercase_name() == "linewidth") {
            status = lineWidth(access.GetInt32(record, field));
        }
        if (failed(status)) return status;
    }
    return PWStatusSuccess;
}

PWStatus storedFrame(_PWRect frame) {
    const bool holds = std::min({frame.origin.x, frame.origin.y, frame.size.width, frame.size.height}) >= 0;
    return allowIf(holds, PWStatusObjectsOutsideDiagram);
}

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

PWStatus diagramIndex(int index, int diagrams) {
    return allowIf(within(index, 0, diagrams - 1), PWStatusDiagramNotExist);
}

std::pair<int, int> pageRange(int first, int last, int pages) {
    return {std::max(first, 1), std::min(last, pages)};
}

PWStatus pagesOfSheet(int first, int last, int pages) {
    const auto [from, to] = pageRange(first, last, pages);
    return allowIf(from <= to, PWStatusDiagramDimensionOutOfBound);
}

}  // namespace plotweave::rules
