#pragma once

namespace quillbox::host {

// Where a long job lets the host process its events, so that windows repaint and a
// Cancel button can be pressed; the job asks between its steps whether to stop.
class EventPump {
public:
    virtual ~EventPump() = default;

    virtual void yield() = 0;
    // Whether the user asked to cancel the job.
    virtual bool cancelRequested() const = 0;
};

}  // namespace quillbox::host
