#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "support/Design.h"
#include "support/Names.h"
#include "support/TestHost.h"

namespace plotweave::test {

/// The usual design on a diagram, all of it selected, and a host that keeps what is copied.
class Clipboard : public testing::Test {
protected:
    void SetUp() override { open(DatabaseTypePostgreSQL); }

    /// Unless `asBuilt`, first takes from the whole model what its database lacks, as every paste does.
    void open(DatabaseType type, const char* schema = "shop", bool asBuilt = false) {
        model = makeModel(type);
        design = buildDesign(*model, schema);
        if (type != DatabaseTypeGeneric && !asBuilt) model->cmdConvertObjectsToCurrentPWModelLevel();
        diagram = drawAll(*model);
        diagram->selectAll();
        model->resetHistory();
        host.listenTo(*model);
        host.clear();
        host.onMessage = [this](const TestHost::Message& message) {
            if (message.code != PWMessageCopy) return;
            const auto& copied = recordAt<PWMsgCopyParam>(message.p1);
            bytes.assign(static_cast<const char*>(copied.data), copied.length);
            script = copied.text;
        };
    }

    GModel copiedRecord() const {
        GModel record;
        EXPECT_TRUE(record.ParseFromString(bytes));
        return record;
    }

    void pasteInto(PWModel& target) const {
        EXPECT_EQ(target.cmdPaste(bytes.data(), static_cast<int>(bytes.size()), {-1, -1}, nullptr), PWStatusSuccess);
    }

    void copyAndPaste() {
        ASSERT_EQ(model->copy(), PWStatusSuccess);
        pasteInto(*model);
    }

    /// What a fresh model answers to loading what the model saves now, or the status of the save that failed.
    PWStatus statusOfReload() const {
        GModel saved;
        if (const PWStatus status = model->save(saved); failed(status)) return status;
        return makeModel(DatabaseTypeGeneric)->load(saved);
    }

    PWModelTable* table(const char* name) const { return model->modelTableWithNameAndSchema(name, "shop"); }

    TestHost host;
    std::unique_ptr<PWModel> model;
    Design design{};
    PWDiagram* diagram = nullptr;
    std::string bytes;
    std::string script;
};

}  // namespace plotweave::test
