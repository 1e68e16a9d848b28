// The rows of the layout engines that a diagram hands out: a whole run, and each step of one, in any order.

#include <array>
#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/PublicCalls.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/layout/PWAutoLayoutOGDF.h"
#include "plotweave/layout/PWAutoLayoutSimple.h"
#include "plotweave/undo/CMDBase.h"

namespace plotweave::test {

namespace {

/// Calls `member` on the engine that one of the model's diagrams hands out through `engine`, with drawn arguments.
template <class Engine, class Result, class Owner, class... Parameters>
Call engineCall(std::string key, Engine* (PWDiagram::*engine)(), Result (Owner::*member)(Parameters...)) {
    // Both member pointers are copied into the closure, so a row refers to no diagram until it
    // runs; the diagram is drawn and its engine asked for anew on each run. `Owner` is deduced
    // apart from `Engine` because a member may belong to a base: the row for layoutObjects names
    // PWAutoLayout while its engine is a PWAutoLayoutOGDF.
    return {std::move(key), [engine, member](Calls& c) {
                PWDiagram* diagram = c.some<PWDiagram>();
                if (!diagram) return c.draw.note("(nothing to call on)");
                Engine* self = (diagram->*engine)();
                // A braced list is evaluated from left to right, so the arguments are drawn in the
                // order of the parameters whichever compiler builds this. The tuple also keeps
                // every drawn Argument alive until the member has returned.
                std::tuple<Argument<Parameters>...> arguments{Argument<Parameters>(c)...};
                std::apply([&](auto&... argument) { static_cast<void>((self->*member)(argument.get()...)); },
                           arguments);
            }};
}

/// Hands the engine out, and now and then runs it.
template <class Engine>
Call engineGetter(std::string key, Engine* (PWDiagram::*engine)()) {
    return {
        std::move(key), [engine](Calls& c) {
            PWDiagram* diagram = c.some<PWDiagram>();
            if (!diagram) return c.draw.note("(nothing to call on)");
            Engine* self = (diagram->*engine)();
            // Without the flag the row ends here, so the getter is also called with no run after
            // it.
            if (!c.draw.flag()) return;
            c.draw.note("(run)");
            static_cast<void>(self->cmdAutoLayout(c.draw.flag(), c.draw.flag(), c.draw.number(30), c.draw.number(30)));
        }};
}

/// The lists that a step appends to, whose commands it leaves to the caller.
struct Lists : std::array<CMDList, 4> {
    // Has to be spelled out, since declaring the copy constructor, even as deleted, takes away the
    // implicit default one.
    Lists() = default;
    // A copy would hold the same command pointers, and both destructors would delete them.
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;
    // Runs before the array's own elements are destroyed, so the lists can still be walked. A
    // command may stand in one list only, once, or it would be deleted twice.
    ~Lists() {
        for (CMDList& list : *this) {
            for (CMDBase* command : list) delete command;
        }
    }
    /// List `index`, or now and then none.
    CMDList* drawn(Calls& c, std::size_t index) {
        // Null is handed out only when 0 is drawn. `at` checks its bound, so an index above 3
        // throws instead of reaching past the four lists.
        if (c.draw.below(8) != 0) return &at(index);
        c.draw.note("(no list " + std::to_string(index) + ")");
        return nullptr;
    }
};

}  // namespace

// Builds rows in two ways. Where drawn arguments will do, a template makes the row from a member
// pointer; where an argument must outlive the call, be freed afterwards or fit the diagram's size,
// a lambda is written out. Neither kind refers to a local of this function, so the rows may
// outlive it.
std::vector<Call> layoutCalls() {
    using O = PWAutoLayoutOGDF;
    using S = PWAutoLayoutSimple;
    const auto ogdf = &PWDiagram::getOgdfLayout;
    const auto simple = &PWDiagram::getSimpleLayout;
    std::vector<Call> calls = {
        engineGetter("PWDiagram::getOgdfLayout()", ogdf),
        engineGetter("PWDiagram::getSimpleLayout()", simple),
        engineCall("PWAutoLayoutSimple::cmdAutoLayout(bool, bool, int, int)", simple, &S::cmdAutoLayout),
        engineCall("PWAutoLayoutOGDF::cmdAutoLayout(bool, bool, int, int)", ogdf, &O::cmdAutoLayout),
        engineCall("PWAutoLayout::layoutObjects(CMDList*, CMDList*, CMDList*, CMDList*)", ogdf,
                   &PWAutoLayout::layoutObjects),
        engineCall("PWAutoLayoutOGDF::clearLayoutInfos()", ogdf, &O::clearLayoutInfos),
        engineCall("PWAutoLayoutOGDF::clearOGDFLayout()", ogdf, &O::clearOGDFLayout),
        engineCall("PWAutoLayoutOGDF::createLayoutInfos()", ogdf, &O::createLayoutInfos),
        engineCall("PWAutoLayoutOGDF::createOGDFLayout()", ogdf, &O::createOGDFLayout),
        engineCall("PWAutoLayoutOGDF::getLayersAsCluster()", ogdf, &O::getLayersAsCluster),
        engineCall("PWAutoLayoutOGDF::getOGDFOutput(bool)", ogdf, &O::getOGDFOutput),
        engineCall("PWAutoLayoutOGDF::getOGDFOutputSecondPass(int)", ogdf, &O::getOGDFOutputSecondPass),
        engineCall("PWAutoLayoutOGDF::ogdfLayout(int, int, bool)", ogdf, &O::ogdfLayout),
        engineCall("PWAutoLayoutOGDF::setOGDFInputEdges()", ogdf, &O::setOGDFInputEdges),
        engineCall("PWAutoLayoutOGDF::setOGDFInputSecondPass()", ogdf, &O::setOGDFInputSecondPass),
    };
    // The steps that append to the caller's lists, whose commands, run, stay the caller's.
    calls.push_back({"PWAutoLayoutSimple::sizeObjectsToFit(CMDList*)", [](Calls& c) {
                         PWDiagram* diagram = c.some<PWDiagram>();
                         if (!diagram) return c.draw.note("(nothing to call on)");
                         Lists lists;
                         // Only list 0 is used here; the other three stay empty and cost the
                         // destructor nothing.
                         static_cast<void>(diagram->getSimpleLayout()->sizeObjectsToFit(lists.drawn(c, 0)));
                     }});
    calls.push_back({"PWAutoLayoutOGDF::sizeObjectsToFit(CMDList*)", [](Calls& c) {
                         PWDiagram* diagram = c.some<PWDiagram>();
                         if (!diagram) return c.draw.note("(nothing to call on)");
                         Lists lists;
                         static_cast<void>(diagram->getOgdfLayout()->sizeObjectsToFit(lists.drawn(c, 0)));
                     }});
    calls.push_back(
        {"PWAutoLayoutOGDF::setObjectsLayout(CMDList*, CMDList*, CMDList*, CMDList*, bool, bool)", [](Calls& c) {
             PWDiagram* diagram = c.some<PWDiagram>();
             if (!diagram) return c.draw.note("(nothing to call on)");
             Lists lists;
             // Each list is drawn in a statement of its own, which fixes the order of these four
             // draws and their notes; the order of evaluation within an argument list is left to
             // the compiler.
             CMDList* sizeToFit = lists.drawn(c, 0);
             CMDList* dimension = lists.drawn(c, 1);
             CMDList* moves = lists.drawn(c, 2);
             CMDList* actual = lists.drawn(c, 3);
             static_cast<void>(diagram->getOgdfLayout()->setObjectsLayout(sizeToFit, dimension, moves, actual,
                                                                          c.draw.flag(), c.draw.flag()));
         }});
    calls.push_back({"PWAutoLayoutOGDF::setOGDFInput(bool&)", [](Calls& c) {
                         PWDiagram* diagram = c.some<PWDiagram>();
                         if (!diagram) return c.draw.note("(nothing to call on)");
                         // The step takes its flag by reference, so it needs a named variable;
                         // what it leaves there is dropped.
                         bool hasClusters = c.draw.flag();
                         static_cast<void>(diagram->getOgdfLayout()->setOGDFInput(hasClusters));
                     }});
    // A cluster of a drawn layer, or of the root, which is then added to the graph.
    calls.push_back({"PWAutoLayoutOGDF::constructCluster(PWDiagramLayer*, std::vector<bool>&, int&)", [](Calls& c) {
                         PWDiagram* diagram = c.some<PWDiagram>();
                         if (!diagram) return c.draw.note("(nothing to call on)");
                         PWAutoLayoutOGDF* self = diagram->getOgdfLayout();
                         // A flag for each shape, or one more or less.
                         const std::size_t shapes = diagram->getShapes()->size();
                         // With 5 shapes this gives 4, 5 or 6 flags. With no shapes nothing is
                         // subtracted, giving 0, 1 or 2, as the unsigned size would otherwise wrap
                         // round to a huge one.
                         std::vector<bool> used(shapes + c.draw.below(3) - (shapes > 0 ? 1 : 0));
                         // The next id, which a host counts from 0, or one that leaves no room for more.
                         int counter = c.draw.below(8) == 0 ? INT_MAX - c.draw.below(3) : c.draw.below(30);
                         PWDiagramLayer* layer = c.some<PWDiagramLayer>();
                         PWOGDFCluster* made = self->constructCluster(layer, used, counter);
                         // A layer's cluster is the caller's, the root the layout's.
                         const std::unique_ptr<PWOGDFCluster> cluster(layer ? made : nullptr);
                         // Tests `made` and not `cluster`, which is empty for the root as well.
                         // `cluster` frees a layer's cluster only when the row ends, after the
                         // graph has taken its input from it.
                         if (made && c.draw.flag()) {
                             c.draw.note("(added)");
                             static_cast<void>(self->setOGDFInputCluster(*made, c.draw.flag()));
                         }
                     }});
    calls.push_back({"PWAutoLayoutOGDF::setOGDFInputCluster(const PWOGDFCluster&, bool)", [](Calls& c) {
                         PWDiagram* diagram = c.some<PWDiagram>();
                         if (!diagram) return c.draw.note("(nothing to call on)");
                         PWAutoLayoutOGDF* self = diagram->getOgdfLayout();
                         // Unlike the row above, this one passes fitting arguments: exactly one
                         // unset flag for each shape, and ids that start at 0.
                         std::vector<bool> used(diagram->getShapes()->size());
                         int counter = 0;
                         // The layout's own root, which stays the layout's.
                         if (PWOGDFCluster* root = self->constructCluster(nullptr, used, counter)) {
                             static_cast<void>(self->setOGDFInputCluster(*root, c.draw.flag()));
                         }
                     }});
    return calls;
}

}  // namespace plotweave::test
