#pragma once

namespace quillbox::host {

// Where a long job lets the host process its events, so that windows repaint and a
// Cancel button can be pressed; the job asks between its steps whether to stop. As it
// is, the pump does neither: a job without a window runs straight through.
class EventPump {
public:
    virtual ~EventPump() = default;

    virtual void yield() {}
    // Whether the user asked to cancel the job.
    virtual bool cancelRequested() const { return false; }
};

}  // namespace quillbox::host
