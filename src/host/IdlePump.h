#pragma once

#include "host/EventPump.h"

namespace quillbox::host {

// The pump of a job with no windows to repaint and no one to cancel it.
class IdlePump final : public EventPump {
public:
    void yield() override {}
    bool cancelRequested() const override { return false; }
};

}  // namespace quillbox::host
