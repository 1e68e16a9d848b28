/*
 * Checks the delayed opening of an object's editor: the wait itself, the kinds of object it
 * serves, and what calls it off. The first test lets a GLib main loop run in real time. The others
 * set the timer and fire it by hand, where a false result means that none was pending.
 */
#include <glib.h>

#include <chrono>
#include <functional>
#include <utility>

#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "support/PagedSheet.h"
#include "support/TestViewer.h"

using namespace plotweave::test;
using namespace std::chrono_literals;

namespace {

class EditTimer : public PagedSheet {
protected:
    template <class Object>
    Object* add(Object* object) {
        diagram->addDiagramObject(object);
        return object;
    }

    PWDiagramNote* note = add(new PWDiagramNote(diagram, {100, 100}, "Note"));
    TestViewer viewer{&model};
};

TEST_F(EditTimer, OpensTheEditorAfterHalfASecondOfARealMainLoop) {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    viewer.onMessage = [loop](const TestHost::Message& message) {
        if (message.code == PWMessageBeginEdit) g_main_loop_quit(loop);
    };
    // Keeps its source alive after firing, so that the g_source_remove below still finds it. If
    // the editor has not opened after 20 seconds, this ends the loop and the test fails instead of
    // hanging.
    const GSourceFunc giveUp = [](gpointer data) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(data));
        return G_SOURCE_CONTINUE;
    };
    const guint watchdog = g_timeout_add_seconds(20, giveUp, loop);

    const auto start = std::chrono::steady_clock::now();
    note->editNote(&viewer, true);
    // A pointer that merely moves, away from the note, must not stop the timer.
    viewer.hover({500, 500});
    g_main_loop_run(loop);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 490ms);
    EXPECT_TRUE(note->isEditing());

    g_source_remove(watchdog);
    g_main_loop_unref(loop);
}

TEST_F(EditTimer, OpensTheEditorOfEachKindOfObject) {
    PWModelTable* table = nullptr;
    model.createModelTable(&table, "orders");
    const PWDiagram::Objects objects{add(new PWDiagramTable(table, diagram, {400, 100})),
                                     add(new PWDiagramLayer(diagram, PWMakeRect(100, 400, 200, 200), "Layer")),
                                     add(new PWDiagramLabel(diagram, {400, 400}, "Label"))};
    for (PWDiagramObject* object : objects) {
        // The second call replaces the first: firing opens the object's editor, and the note's
        // stays closed to the end.
        viewer.setEditTimer(note, -1);
        viewer.setEditTimer(object, -1);
        TestViewer::fireEditTimer();
        EXPECT_TRUE(object->isEditing()) << object->getObjectType();
        object->endEdit(&viewer, nullptr, 0);
    }
    EXPECT_FALSE(note->isEditing());
}

TEST_F(EditTimer, IsStoppedByInputAndByWhatRemovesItsObject) {
    // Deletion comes last, because the other cases need the note for their timers.
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"press",
         [&] {
             viewer.click({900, 700});
         }},
        {"key", [&] { viewer.typeKey('x'); }},
        {"wheel", [&] { viewer.wheel(0, 0, PWModifierCommand); }},
        {"scrolling", [&] { viewer.setSheetOrigin({}); }},
        {"model", [&] { viewer.setModel(&model); }},
        {"deletion", [&] { diagram->cmdDeleteDiagramObject(note); }},
    };
    for (const auto& [name, stop] : stops) {
        viewer.setEditTimer(note, -1);
        stop();
        EXPECT_FALSE(TestViewer::fireEditTimer()) << name;
    }
}

TEST_F(EditTimer, NeverFiresForADestroyedViewerOrObject) {
    // The temporary viewer is gone at the end of this statement, with its timer still set. The
    // loose note below goes the same way at its closing brace.
    TestViewer(&model).setEditTimer(note, -1);
    EXPECT_FALSE(TestViewer::fireEditTimer());
    {
        PWDiagramNote loose(diagram, {}, "loose");
        viewer.setEditTimer(&loose, -1);
    }
    EXPECT_FALSE(TestViewer::fireEditTimer());
}

}  // namespace
