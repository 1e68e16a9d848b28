// Painting, dragging, pasting and laying out a diagram.

#include <algorithm>
#include <cstddef>
#include <string>

#include "Figure.h"
#include "System.h"
#include "Workload.h"
#include "plotweave/base/plotweave.pb.h"

namespace bench {
namespace {

constexpr _PWRect kWindowRect{{0, 0}, {1920, 1080}};
constexpr int kFewBoxes = 100;
/// A box that is in view when the window opens, and has connectors in several directions.
constexpr int kDraggedBox = 64;
/// Asks a layout for its own spacing or number of runs.
constexpr int kDefault = -1;
/// A design on which the geometry's share of a drag stands out from the noise of a shared machine.
constexpr int kLargeDesign = 4000;

/// A design whose diagram is open in a viewer.
class Window {
public:
    explicit Window(int tables) : model(drawnDesign(tables)), diagram(*model->getActiveDiagram()) {
        model->registerCallback(this, receive);
        viewer.registerCallback(this, receive);
        viewer.setModel(model.get());
    }

    PWDiagramTable& box(int index) const {
        return *diagram.findDiagramTableByModelTable(model->modelTableAtIndex(index));
    }

    void press(_PWPoint point) { viewer.mouseDown(eventAt(PWEventLeftMouseDown, point)); }
    void dragTo(_PWPoint point) { viewer.mouseMove(eventAt(PWEventLeftMouseDragged, point)); }
    void release(_PWPoint point) { viewer.mouseUp(eventAt(PWEventLeftMouseUp, point)); }

    std::string clipboard;
    const std::unique_ptr<PWModel> model;
    PWDiagram& diagram;
    PWViewer viewer;

private:
    _PWEvent eventAt(PWEventType type, _PWPoint point) {
        return {.control = &viewer, .type = type, .point = viewer.sheetToControl(point)};
    }

    static void receive(unsigned long context, PWMessage message, unsigned long p1, long /*p2*/) {
        if (message == PWMessageGetControlSize) *reinterpret_cast<_PWSize*>(p1) = kWindowRect.size;
        if (message == PWMessageCopy) {
            const auto& copy = *reinterpret_cast<const PWMsgCopyParam*>(p1);
            reinterpret_cast<Window*>(context)->clipboard.assign(static_cast<const char*>(copy.data), copy.length);
        }
    }
};

/// A point in the title of the box.
_PWPoint gripOf(const PWDiagramTable& box) {
    constexpr int kDepth = 20;
    return {PWMidX(box.getRect()), PWMinY(box.getRect()) + kDepth};
}

/// Where a drag that began at `start` is after so many steps: it goes to and fro, and never rests or returns.
_PWPoint along(_PWPoint start, int step) {
    constexpr int kStride = 10;
    constexpr int kStepsPerSweep = 10;
    const int distance = kStride * (1 + step % kStepsPerSweep);
    return start + _PWPoint{distance, distance};
}

double copyAndPaste(int tables) {
    Window window(tables);
    PWModel& model = *window.model;
    window.diagram.selectAll();
    const double seconds = cpuSeconds([&] {
        check(model, model.copy());
        check(model, model.cmdPaste(window.clipboard.data(), static_cast<int>(window.clipboard.size()), {-1, -1},
                                    &window.viewer));
    });
    require(model.numberOfModelTables() == 2 * tables, "not all tables were pasted");
    return seconds;
}

double dragAll(int tables) {
    constexpr int kSteps = 10;
    Window window(tables);
    window.diagram.selectAll();
    const _PWRect before = window.box(tables - 1).getRect();
    const _PWPoint start = gripOf(window.box(kDraggedBox));
    const double seconds = cpuSeconds([&] {
        window.press(start);
        for (int step = 0; step < kSteps; ++step) window.dragTo(along(start, step));
        window.release(along(start, kSteps - 1));
    });
    require(window.box(tables - 1).getRect() != before, "not all boxes were dragged");
    return seconds;
}

/// The selection aligned to the left, or that step undone.
double alignAll(bool undo) {
    Window window(kTables);
    window.diagram.selectAll();
    const _PWRect before = window.box(kTables - 1).getRect();
    const auto align = [&] { check(*window.model, window.diagram.cmdAlignSelectedObjects(PWObjectAlignLeft)); };
    if (!undo) {
        const double seconds = cpuSeconds(align);
        require(window.box(kTables - 1).getRect() != before, "not all boxes were aligned");
        return seconds;
    }
    align();
    const double seconds = cpuSeconds([&] { window.model->undo(); });
    require(window.box(kTables - 1).getRect() == before, "the align was not undone");
    return seconds;
}

/// Work on the same design in which the geometry has no part.
double saveDesign(int tables) {
    const Window window(tables);
    GModel record;
    return cpuSeconds([&] { check(*window.model, window.model->save(record)); });
}

double dragStep(int tables) {
    constexpr int kSteps = 5000;
    Window window(tables);
    const _PWPoint start = gripOf(window.box(kDraggedBox));
    window.press(start);
    const double seconds = cpuSeconds([&] {
        for (int step = 0; step < kSteps; ++step) window.dragTo(along(start, step));
    });
    require(gripOf(window.box(kDraggedBox)) != start, "the box was not dragged");
    return seconds / kSteps;
}

/// Leaves the boxes that reach into `view`, and those that a connector in view cannot be without.
void keepOnlyVisible(Window& window, _PWRect view) {
    const auto isVisible = [&](PWDiagramRelationBase* connector) { return connector->inRect(view); };
    PWDiagram::Objects hidden;
    for (int i = 0; i < window.model->numberOfModelTables(); ++i) {
        PWDiagramTable& box = window.box(i);
        if (PWIntersectsRect(box.getRepaintRect(), view)) continue;
        if (std::ranges::none_of(window.diagram.getConnectorsOfBox(&box), isVisible)) hidden.push_back(&box);
    }
    check(*window.model, window.diagram.cmdDeleteDiagramObjects(&hidden));
}

double paintView(bool onlyVisible) {
    constexpr int kFrames = 20;
    constexpr _PWPoint kOrigin{-9000, -7000};
    Window window(kTables);
    window.viewer.setSheetOrigin(kOrigin);
    if (onlyVisible) keepOnlyVisible(window, window.viewer.controlToSheet(kWindowRect));

    const plotweave::CairoSurface screen(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PWWidth(kWindowRect), PWHeight(kWindowRect)));
    CGContext context(screen.get());
    // The first frame fills the boxes' caches, and its cost would hide that of the boxes out of view.
    window.viewer.paintMacOSX(&context, kWindowRect);
    return cpuSeconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) window.viewer.paintMacOSX(&context, kWindowRect);
    });
}

double gridLayout(int tables) {
    Window window(tables);
    return cpuSeconds([&] {
        check(*window.model,
              window.diagram.cmdAutoLayoutSimple(/*fitSheet=*/true, /*sizeToFit=*/true, kDefault, kDefault));
    });
}

double graphLayout() {
    Window window(kFewBoxes);
    return cpuSeconds([&] { check(*window.model, window.diagram.cmdRearrangeObjects(/*fitSheet=*/true)); });
}

double graphDrawingAlone() {
    const Window window(kFewBoxes);
    PWAutoLayoutOGDF& layout = *window.diagram.getOgdfLayout();
    bool hasClusters = false;
    require(layout.setOGDFInput(hasClusters), "the diagram gives no graph");
    return cpuSeconds([&] { require(plotweave::drawGraph(layout.getGraph(), {}).has_value(), "OGDF failed"); });
}

/// The diagram of the saved design, with one connector a table, read into the design without it.
double loadDiagram(int tables) {
    GModel record;
    require(record.ParseFromString(readFile(savedDesign(tables))), "the saved design does not parse");
    const GDiagram entry = record.diagram(0);
    record.clear_diagram();
    const auto model = emptyDesign();
    check(*model, model->load(record));
    PWDiagram* diagram = nullptr;
    check(*model, model->createDiagram(&diagram, entry.name()));
    const double seconds = cpuSeconds([&] { check(*model, diagram->load(&entry)); });
    require(diagram->getRelations()->size() == static_cast<std::size_t>(tables), "not every connector was loaded");
    return seconds;
}

}  // namespace

void addDiagramFigures() {
    addGrowth("copy_paste", copyAndPaste);
    addGrowth("drag_all", dragAll);
    addGrowth("grid_layout", gridLayout);
    addGrowth("load_diagram", loadDiagram);
    addRatio("paint/visible_only", 1.5, std::bind_front(paintView, false), std::bind_front(paintView, true));
    addRatio("drag_step/100_boxes", 3, std::bind_front(dragStep, kTables), std::bind_front(dragStep, kFewBoxes));
    addRatio("graph_layout/ogdf", 1.25, graphLayout, graphDrawingAlone);
    // A step's undo puts back what the step changed, and no more.
    addRatio("undo_align/align", 0.75, std::bind_front(alignAll, true), std::bind_front(alignAll, false));
    // A growth cannot see a rise of the geometry's cost by a constant factor; the cost of a save can.
    addRatio("drag_all/save", 0.2, std::bind_front(dragAll, kLargeDesign), std::bind_front(saveDesign, kLargeDesign));
}

}  // namespace bench
