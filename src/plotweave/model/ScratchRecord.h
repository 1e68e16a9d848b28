#pragma once

#include <google/protobuf/arena.h>

#include "plotweave/base/plotweave.pb.h"

namespace plotweave {

/// A large model is a million small messages and texts; an arena allocates and frees them wholesale.
class ScratchRecord {
public:
    GModel& operator*() const { return *m_record; }
    GModel* operator->() const { return m_record; }

private:
    google::protobuf::Arena m_arena;
    GModel* m_record = google::protobuf::Arena::CreateMessage<GModel>(&m_arena);
};

}  // namespace plotweave
