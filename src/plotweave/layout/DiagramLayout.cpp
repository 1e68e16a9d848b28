// The members of PWDiagram that start a layout.

#include <memory>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/layout/PWAutoLayoutOGDF.h"
#include "plotweave/layout/PWAutoLayoutSimple.h"

using namespace plotweave;

PWAutoLayoutOGDF* PWDiagram::getOgdfLayout() {
    // Made on first use and then kept, so what it records lasts from one call to the next until
    // `forgetLayoutData`.
    if (!m_graphLayout) m_graphLayout = std::make_shared<PWAutoLayoutOGDF>(this);
    return m_graphLayout.get();
}

void PWDiagram::forgetLayoutData() {
    // Asks for the member itself, as `getOgdfLayout` would create a layout just to clear it.
    if (!m_graphLayout) return;
    m_graphLayout->clearLayoutInfos();
    m_graphLayout->clearOGDFLayout();
}

PWAutoLayoutSimple* PWDiagram::getSimpleLayout() {
    if (!m_gridLayout) m_gridLayout = std::make_shared<PWAutoLayoutSimple>(this);
    return m_gridLayout.get();
}

PWStatus PWDiagram::cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs) {
    // The status is held back so that the dirty area is flushed after a failed layout too.
    const PWStatus status = getOgdfLayout()->cmdAutoLayout(fitSheet, sizeToFit, spacing, runs);
    flushDirtyRect();
    return status;
}

PWStatus PWDiagram::cmdAutoLayoutSimple(bool fitSheet, bool sizeToFit, int spacing, int runs) {
    const PWStatus status = getSimpleLayout()->cmdAutoLayout(fitSheet, sizeToFit, spacing, runs);
    flushDirtyRect();
    return status;
}

PWStatus PWDiagram::cmdRearrangeObjects(bool fitSheet) {
    // Goes through the same object as `cmdAutoLayout`, so `forgetLayoutData` clears the data of
    // both.
    return getOgdfLayout()->cmdAutoLayout(fitSheet, /*sizeToFit=*/false, /*spacing=*/-1, /*runs=*/-1);
}
