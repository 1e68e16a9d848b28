#pragma once

// The messages of the model file, declared only. Sources that read or write them include
// "plotweave/base/plotweave.pb.h", which the build generates from plotweave.proto.

#include "plotweave/base/PWStatus.h"

class GColor;
class GDiagram;
class GDiagramCustomShape;
class GDiagramImage;
class GDiagramLabel;
class GDiagramLayer;
class GDiagramLinkedLabel;
class GDiagramLinkedName;
class GDiagramNote;
class GDiagramRelation;
class GDiagramShape;
class GDiagramShapeArrow;
class GDiagramShapeCloud;
class GDiagramShapeDatabase;
class GDiagramShapeDesktop;
class GDiagramShapeEllipse;
class GDiagramShapeLine;
class GDiagramShapeMobile;
class GDiagramShapeRectangle;
class GDiagramShapeServer;
class GDiagramShapeTrigger;
class GDiagramShapeUser;
class GDiagramTable;
class GDiagramView;
class GDiagramViewRelation;
class GModel;
class GModelCheck;
class GModelDBSchema;
class GModelExclude;
class GModelExcludeElement;
class GModelField;
class GModelIndex;
class GModelIndexField;
class GModelPrimaryKey;
class GModelRelation;
class GModelRule;
class GModelTable;
class GModelTrigger;
class GModelTriggerField;
class GModelUnique;
class GModelUniqueField;
class GModelView;
class GPaper;
class GPoint;

namespace plotweave {

/// A record that is not there, as a host may hand one to a `load`, is a file without the entry: refused with
/// `PWStatusModelInvalidFileFormat` before anything is read.
inline PWStatus requireRecord(const void* record) {
    return record ? PWStatusSuccess : PWStatusModelInvalidFileFormat;
}

/// The same, with the refusal recorded as the last status of `model` when there is one.
template <class Model>
PWStatus requireRecord(Model* model, const void* record) {
    const PWStatus status = requireRecord(record);
    return status == PWStatusSuccess || !model ? status : model->fail(status);
}

}  // namespace plotweave
