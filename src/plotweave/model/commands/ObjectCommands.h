#pragma once

#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/undo/CMDBase.h"
#include "plotweave/undo/CommandShapes.h"

class PWModelObject;

/// Replays a rename, and fails when the name has been taken meanwhile. A null name counts as "".
class CMDRenameModelObject : public CMDBase {
public:
    /// `newSchemaName` is for a rename that is followed by a move: redo then tests the name in that schema, and not in
    /// the one that the object is about to leave.
    CMDRenameModelObject(PWModelObject* object, const char* oldName, const char* newName,
                         const char* newSchemaName = nullptr);

    bool Execute() override;
    bool UnExecute() override;

private:
    PWModelObject* m_object;
    plotweave::OptionalText m_oldName;  ///< A name that was never given stays so after undo.
    std::string m_newName;
    plotweave::OptionalText m_newSchemaName;
    /// Names can clash before a rename, after a move or a change of the case rule; undo then brings the clash back.
    bool m_oldNameWasShared;
};

/// A null comment stands for none, and is kept apart from "".
class CMDChangeModelObjectComment : public plotweave::ValueCommand<plotweave::OptionalText> {
public:
    CMDChangeModelObjectComment(PWModelObject* object, const char* oldComment, const char* newComment);

private:
    bool apply(const plotweave::OptionalText& comment) override;

    PWModelObject* m_object;
};
