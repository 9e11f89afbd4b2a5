#include "host/qt/RepaintPump.h"

#include <QCoreApplication>

namespace quillbox::host {

RepaintPump::RepaintPump(std::chrono::milliseconds interval) : interval_(interval) { sinceLast_.start(); }

void RepaintPump::yield() {
    if (sinceLast_.elapsed() < interval_.count()) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceLast_.restart();
}

}  // namespace quillbox::host
