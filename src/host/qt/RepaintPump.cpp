/*
 * Runs Qt's pending events from inside a long job, at most once per interval; the timer starts
 * with the object, so early calls return at once.
 */
#include "host/qt/RepaintPump.h"

#include <QCoreApplication>

namespace quillbox::host {

RepaintPump::RepaintPump(std::chrono::milliseconds interval, Input input) : interval_(interval), input_(input) {
    sinceLast_.start();
}

void RepaintPump::yield() {
    if (sinceLast_.elapsed() < interval_.count()) return;
    QCoreApplication::processEvents(input_ == Input::Waits ? QEventLoop::ExcludeUserInputEvents
                                                           : QEventLoop::AllEvents);
    sinceLast_.restart();
}

}  // namespace quillbox::host
