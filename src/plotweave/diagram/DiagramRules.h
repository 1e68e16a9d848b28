#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/Rules.h"
#include "plotweave/graphics/PWColor.h"

namespace google::protobuf {
class Message;
}
class PWDiagram;
class PWDiagramTable;
class PWDiagramTableBase;
class PWDiagramView;
class PWDiagramViewRelation;
class PWModel;
class PWModelObject;
class PWModelRelation;

// What a diagram and its objects may hold, in the form of the model's rules (`model/ModelRules.h`). A value that
// names nothing, or a number out of its range, is refused with the status that its kind gives any value it cannot
// take:
// - a diagram's name as a rename refuses it;
// - the notation and the sheet's pages with `PWStatusDiagramDimensionOutOfBound`, as a sheet of 21 pages is refused;
// - a font size below 1, and a colour, an opacity, a line width or a style of drawing, with
//   `PWStatusDiagramFontSizeIsInvalid`;
// and the text of a notation, a colour, an opacity, a line width or a style names what was refused.
// - a figure, a vertex or a direction of arranging that does not exist with `PWStatusDiagramObjectNotExist`;
// - a place in the model's list of diagrams outside it with `PWStatusDiagramNotExist`;
// - a frame that begins before the sheet, or has a negative size, with `PWStatusObjectsOutsideDiagram`. The setters
//   make none, so only a file that the library did not write holds one; load brings a linked name so placed onto the
//   sheet.

namespace plotweave::rules {

/// Empty, or that of another diagram of `model` than `diagram` (letter case counts).
PWStatus diagramName(const PWModel& model, const PWDiagram* diagram, std::string_view name);
/// A new box of `shown`, a table or view, or a new connector of a relation, which a diagram shows once: refused with
/// `PWStatusDiagramTableAlreadyExist` or `PWStatusDiagramViewAlreadyExist` where the diagram has the box, and with
/// `PWStatusDiagramObjectNotExist`, as the list refuses an object that it holds, where it has the connector.
PWStatus newShowing(const PWDiagram& diagram, const PWModelObject& shown);
/// A connector from a view's box to a box of a table or view, which load makes where the view reads what the target
/// shows: else refused with `PWStatusDiagramObjectNotExist`.
PWStatus viewRelation(const PWDiagramView& source, const PWDiagramTableBase& target);
/// A new one of those, which a diagram has once.
PWStatus newViewRelation(const PWDiagram& diagram, const PWDiagramView& source, const PWDiagramTableBase& target);
/// The boxes of a new connector of `relation`, which its entry in a file names by the relation's tables: refused with
/// `PWStatusDiagramObjectNotExist` unless `source` shows the relation's source table and `target` its target (and so
/// for no relation).
PWStatus relationConnectorEnds(const PWModelRelation* relation, const PWDiagramTable* source,
                               const PWDiagramTable* target);
/// A view connector that leaves its diagram while both of its boxes stay, which load would make again: refused with
/// `PWStatusModelObjectInUse` while the view reads what the target shows.
PWStatus viewRelationLeaving(const PWDiagramViewRelation& connector);
Answer notation(std::int32_t notation);
PWStatus sheetDimension(_PWSize pages);

/// The size of the text of a diagram's boxes, or of a note, a label or a linked name. Load keeps a note's, label's or
/// linked name's own size where the file's is refused, rather than refuse the diagram for a setting of its text.
PWStatus fontSize(int size);
Answer colour(PWColor colour);
Answer opacity(double opacity);
/// The width of a line, an arrow or a connector. The setters take a width to 1 .. 3; a file may hold a wider one, up to
/// a bound far beyond any that is drawn, so that a stroke and its repaint stay within the sheet's scale.
Answer lineWidth(int width);
/// Every colour, opacity and line width in the record of an object.
Answer recordAppearance(const google::protobuf::Message& record);

// What load reads in place of a stored value that its rule refuses, as earlier versions' setters took: a number brought
// into its range, or the object's own value where the stored one is not a number.

/// Each count of pages brought into 1 .. `PWDiagram::kMaxSheetDimension`.
_PWSize readableSheetDimension(_PWSize pages);
/// Every colour and opacity in the record brought into its range; a colour with a component that is not a number, and
/// an opacity that is not one, taken out of the record, so that the object keeps its own. Line widths are left as they
/// are, since no version's setters took one outside the rule's.
void readAppearance(google::protobuf::Message& record);

PWStatus storedFrame(_PWRect frame);
/// A style of drawing that an object keeps (a line's dash, cap or join, an arrow's head, a note's style, a text's
/// alignment): one of those from 0 to `last`.
Answer drawingStyle(std::uint32_t style, std::uint32_t last);

/// A kind of shape that the tools name. A line or an arrow is made from its points, so that a figure of either kind
/// is no refusal but makes nothing.
PWStatus figureKind(std::int32_t kind);
/// A vertex that can be put in before the end of line `index` of `lines`, or one that can be taken out: neither end.
PWStatus newVertex(int index, int lines);
PWStatus middleVertex(int index, int lines);
PWStatus alignment(std::int32_t direction);
PWStatus distribution(std::int32_t direction);

PWStatus diagramIndex(int index, int diagrams);

/// The pages from `first` to `last`, counted from 1, that a sheet of `pages` has: none where they share none.
std::pair<int, int> pageRange(int first, int last, int pages);
/// A range of pages, from `first` to `last`, must hold at least one of the sheet's `pages`.
PWStatus pagesOfSheet(int first, int last, int pages);

}  // namespace plotweave::rules
