#include "host/qt/RepaintPump.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Queued calls run only when events are processed, so the counter shows whether yield did so: not
// within the hour, but at once with a zero interval.
TEST(RepaintPump, ProcessesPendingEventsOnlyOnceTheIntervalHasPassed) {
    QObject receiver;
    int delivered = 0;
    QMetaObject::invokeMethod(&receiver, [&] { ++delivered; }, Qt::QueuedConnection);

    quillbox::host::RepaintPump rarely(1h);
    for (int i = 0; i < 1000; ++i) rarely.yield();
    EXPECT_EQ(delivered, 0);

    quillbox::host::RepaintPump always(0ms);
    always.yield();
    EXPECT_EQ(delivered, 1);
}

}  // namespace
