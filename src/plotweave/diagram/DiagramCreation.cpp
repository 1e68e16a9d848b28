// Making and naming the objects that show nothing of the model.

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include "plotweave/diagram/Adopt.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramFigure.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

// Gives null for a kind that has no class among these cases, so the caller tests the pointer
// before handing it on.
std::unique_ptr<PWDiagramShape> makeFigure(PWDiagramShapeType kind, PWDiagram* diagram, _PWPoint origin,
                                           const std::string& name) {
    switch (kind) {
        case PWDiagramShapeTypeRectangle: return std::make_unique<PWDiagramRectangle>(diagram, origin, name);
        case PWDiagramShapeTypeEllipse: return std::make_unique<PWDiagramEllipse>(diagram, origin, name);
        case PWDiagramShapeTypeUser: return std::make_unique<PWDiagramUser>(diagram, origin, name);
        case PWDiagramShapeTypeDatabase: return std::make_unique<PWDiagramDatabase>(diagram, origin, name);
        case PWDiagramShapeTypeCloud: return std::make_unique<PWDiagramCloud>(diagram, origin, name);
        case PWDiagramShapeTypeTrigger: return std::make_unique<PWDiagramTrigger>(diagram, origin, name);
        case PWDiagramShapeTypeServer: return std::make_unique<PWDiagramServer>(diagram, origin, name);
        case PWDiagramShapeTypeDesktop: return std::make_unique<PWDiagramDesktop>(diagram, origin, name);
        case PWDiagramShapeTypeMobile: return std::make_unique<PWDiagramMobile>(diagram, origin, name);
        default: return nullptr;
    }
}

using Names = std::unordered_set<std::string>;

/// None for the types that take their names from elsewhere.
Names namesOfType(const PWDiagram& diagram, PWDiagramObjectType type) {
    Names names;
    // Leaves before the list is fetched, because the loop dereferences the pointer from
    // `getDiagramObjectList` without testing it. The empty set then makes every name of such a
    // type count as free.
    if (namePrefix(type).empty()) return names;
    for (const PWDiagramObject* object : *diagram.getDiagramObjectList(type)) {
        // Compares the type as well, so that an object of another type in the same list does not
        // reserve its name.
        if (object->getObjectType() == type) names.insert(object->getName());
    }
    return names;
}

// Counts up from 1 and takes the first gap, not the number after the highest: with prefix `Note`
// and `Note1` and `Note3` taken, the answer is `Note2`. The loop ends because `taken` is finite.
std::string firstFreeName(const std::string& prefix, const Names& taken) {
    for (int number = 1;; ++number) {
        if (std::string name = prefix + std::to_string(number); !taken.contains(name)) return name;
    }
}

}  // namespace

// Hands the ownership of the new object to `adopt` and returns its status unchanged. `name` is not
// compared here with the names in use; `getNewDiagramObjectName` finds a free one.
PWStatus PWDiagram::createDiagramNote(PWDiagramNote** out, _PWPoint origin, const std::string& name) {
    return adopt(out, std::make_unique<PWDiagramNote>(this, origin, name));
}

PWStatus PWDiagram::createDiagramLabel(PWDiagramLabel** out, _PWPoint origin, const std::string& name) {
    return adopt(out, std::make_unique<PWDiagramLabel>(this, origin, name));
}

PWStatus PWDiagram::createDiagramLine(PWDiagramLine** out, std::vector<_PWPoint>* points, const std::string& name) {
    return adopt(out, std::make_unique<PWDiagramLine>(this, points, name));
}

PWStatus PWDiagram::createDiagramArrow(PWDiagramArrow** out, std::vector<_PWPoint>* points, const std::string& name) {
    return adopt(out, std::make_unique<PWDiagramArrow>(this, points, name));
}

PWStatus PWDiagram::createDiagramLayer(PWDiagramLayer** out, _PWRect rect, const std::string& name) {
    return adopt(out, std::make_unique<PWDiagramLayer>(this, rect, name));
}

PWStatus PWDiagram::createDiagramShape(PWDiagramShape** out, _PWPoint origin, const std::string& name,
                                       PWDiagramShapeType kind) {
    // Asks before building, so a refused kind costs no object and leaves `out` untouched.
    if (auto status = rules::ask(*m_model, rules::figureKind(kind)); failed(status)) return status;
    std::unique_ptr<PWDiagramShape> figure = makeFigure(kind, this, origin, name);
    return figure ? adopt(out, std::move(figure)) : PWStatusSuccess;
}

PWStatus PWDiagram::createDiagramImageFromStream(PWDiagramImage** out, _PWPoint origin, const std::string& name,
                                                 const std::string& pngBytes) {
    // The image is built first because the finished object is what tells whether the bytes are
    // valid. If they are not, the `unique_ptr` destroys it on return and it never reaches `adopt`.
    auto image = std::make_unique<PWDiagramImage>(this, origin, name, pngBytes);
    return image->isValidImage() ? adopt(out, std::move(image)) : PWStatusDiagramImageInvalid;
}

PWStatus PWDiagram::createDiagramImageFromFile(PWDiagramImage** out, _PWPoint origin, const char* path) {
    auto image = std::make_unique<PWDiagramImage>(this, origin, path);
    return image->isValidImage() ? adopt(out, std::move(image)) : m_model->fail(PWStatusDiagramImageInvalid);
}

std::string PWDiagram::getNewDiagramObjectName(PWDiagramObjectType type) const {
    return firstFreeName(namePrefix(type), namesOfType(*this, type));
}

std::string PWDiagram::getNewDiagramShapeName(PWDiagramShapeType kind) const {
    Names taken;
    for (const PWDiagramObject* object : *getShapes()) {
        // The type is tested before the cast, since `getShapeType` belongs to `PWDiagramShape`.
        // Names of other kinds are left out, so each kind is numbered on its own.
        const bool isShape = object->getObjectType() == PWDiagramObjectTypeShape;
        if (isShape && static_cast<const PWDiagramShape*>(object)->getShapeType() == kind) {
            taken.insert(object->getName());
        }
    }
    return firstFreeName(namePrefix(kind), taken);
}

std::string PWDiagram::getAvailableDiagramObjectName(PWDiagramObjectType type, const std::string& name,
                                                     const std::string& separator) const {
    // One set serves both the test and the search for a number. With `A` and `A_1` taken, asking
    // for `A` with separator `_` gives `A_2`, while a free `B` comes back as it is.
    const Names taken = namesOfType(*this, type);
    return taken.contains(name) ? firstFreeName(name + separator, taken) : name;
}
