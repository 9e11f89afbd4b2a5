#pragma once

#include "host/EventPump.h"

#include <QElapsedTimer>

#include <chrono>

namespace quillbox::host {

// Lets the windows repaint while a long job runs on the user-interface thread. A job
// yields far more often than a screen can show, so the pending events are processed
// only when the interval has passed since the last time. User input waits until the
// job ends (a command chosen meanwhile would change the project under the job), unless
// the job's own window takes it: a modal window with a Cancel button.
class RepaintPump final : public EventPump {
public:
    enum class Input { Waits, Handled };
    explicit RepaintPump(std::chrono::milliseconds interval = std::chrono::milliseconds(30),
                         Input input = Input::Waits);

    void yield() override;
    bool cancelRequested() const override { return cancelRequested_; }
    void requestCancel() { cancelRequested_ = true; }

private:
    std::chrono::milliseconds interval_;
    Input input_;
    QElapsedTimer sinceLast_;
    bool cancelRequested_ = false;
};

}  // namespace quillbox::host
