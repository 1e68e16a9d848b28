#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/Pool.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/undo/CMDBase.h"

class PWDiagramLine;
class PWDiagramRelation;
class PWDiagramViewRelation;

// The commands that exchange the whole vertex list of a connector or a line. Each copies `points` as one of its two
// lists and the object's present vertices as the other:
// - after a change, pass the saved vertices and `givenIsNew` false;
// - ahead of one, pass the wanted vertices and `givenIsNew` true, then call `Execute` once.

namespace plotweave {

/// The first run of a command built ahead of its change spreads the new list as connector `lineIndex` of `lineCount`
/// parallel ones and keeps what comes of it; from then on undo and redo put back the old and the new list as they are,
/// and the linked name where it stood, which following the source end does not ensure at the edge of the sheet.
/// A move of many boxes makes one for each of their connectors, from the pool.
class ChangeConnectorVertices : public CMDBase, public Pooled {
public:
    bool Execute() override;
    bool UnExecute() override;

protected:
    /// `points` is taken once the saved name frame has been read, so it may be the connector's saved vertices.
    ChangeConnectorVertices(PWDiagramRelationBase* connector, std::string description,
                            PWDiagramRelationBase::VertexList&& points, int lineCount, int lineIndex, bool keepOrder,
                            bool givenIsNew);

private:
    void placeName(std::optional<_PWRect> frame);

    PWDiagramRelationBase* m_connector;
    std::optional<_PWRect> m_oldNameFrame;
    std::optional<_PWRect> m_newNameFrame;
    PWDiagramRelationBase::VertexList m_oldVertices;
    PWDiagramRelationBase::VertexList m_newVertices;
    int m_lineCount;
    int m_lineIndex;
    bool m_keepOrder;
    bool m_hasRun;  ///< The new list and name frame are those that the change gave.
};

}  // namespace plotweave

class CMDChangeRelationVertices : public plotweave::ChangeConnectorVertices {
public:
    /// Without its description, if `described` is false, for a step of a larger change that a history list shows.
    CMDChangeRelationVertices(PWDiagramRelation* relation, const std::vector<_PWPoint>* points, int lineCount,
                              int lineIndex, bool keepOrder, bool givenIsNew,
                              plotweave::Described described = plotweave::Described::Yes);
    /// The same from a connector's own list, such as its saved vertices.
    CMDChangeRelationVertices(PWDiagramRelation* relation, const PWDiagramRelationBase::VertexList* points,
                              int lineCount, int lineIndex, bool keepOrder, bool givenIsNew,
                              plotweave::Described described = plotweave::Described::Yes);
    /// The change after a follow of the boxes from `saved`, which it takes; without its description, if `described`
    /// is false.
    CMDChangeRelationVertices(PWDiagramRelation* relation, PWDiagramRelationBase::VertexList&& saved,
                              plotweave::Described described);
};

class CMDChangeViewRelationVertices : public plotweave::ChangeConnectorVertices {
public:
    CMDChangeViewRelationVertices(PWDiagramViewRelation* viewRelation, const std::vector<_PWPoint>* points,
                                  int lineCount, int lineIndex, bool keepOrder, bool givenIsNew,
                                  plotweave::Described described = plotweave::Described::Yes);
    CMDChangeViewRelationVertices(PWDiagramViewRelation* viewRelation, const PWDiagramRelationBase::VertexList* points,
                                  int lineCount, int lineIndex, bool keepOrder, bool givenIsNew,
                                  plotweave::Described described = plotweave::Described::Yes);
    /// As for relations.
    CMDChangeViewRelationVertices(PWDiagramViewRelation* viewRelation, PWDiagramRelationBase::VertexList&& saved,
                                  plotweave::Described described);
};

class CMDChangeLineVertices : public CMDBase {
public:
    /// `vertexIndex` has no effect: the whole list is exchanged.
    CMDChangeLineVertices(PWDiagramLine* line, const std::vector<_PWPoint>* points, int vertexIndex, bool givenIsNew);

    bool Execute() override;
    bool UnExecute() override;

private:
    PWDiagramLine* m_line;
    std::vector<_PWPoint> m_oldVertices;
    std::vector<_PWPoint> m_newVertices;
};
