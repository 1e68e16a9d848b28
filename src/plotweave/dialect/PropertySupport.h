#pragma once

#include "plotweave/base/PWTypes.h"
#include "plotweave/dialect/PWModelObjectProperty.h"

/// Whether a model of that level offers `property` for that database, version (major * 10000 + minor * 100 + patch)
/// and edition. False for a sentinel and for any number that names no property.
bool pwSupportModelObjectProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                  PWModelObjectProperty property);

// The same question for one kind of object; false for the properties of every other kind.
bool pwSupportModelSchemaProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelTableProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelViewProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelTableFieldProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelPrimaryKeyProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelUniqueProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelUniqueFieldProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelIndexProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelIndexFieldProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelRelationProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelCheckProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelExcludeProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelExcludeElementProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelRuleProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelTriggerProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
bool pwSupportModelTriggerFieldProperty(PWModelLevel, DatabaseType, int, ServerEdition, PWModelObjectProperty);
