#include "support/FreshAccount.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

// The exit status ctest takes for a skipped test (SKIP_RETURN_CODE in tests/CMakeLists.txt).
constexpr int kSkipped = 77;

// "-platform xcb" among the arguments: the keys and windows tests run once more on X11.
bool AskedForX11(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" && std::string_view(argv[i + 1]) == "xcb") return true;
    return false;
}

// Gives each test the fresh account, also when many run in one process.
class FreshAccountForEachTest final : public ::testing::EmptyTestEventListener {
public:
    explicit FreshAccountForEachTest(quillbox::testing::FreshAccount& account) : account_(account) {}
    void OnTestStart(const ::testing::TestInfo&) override { account_.startAfresh(); }

private:
    quillbox::testing::FreshAccount& account_;
};

}  // namespace

// One QApplication for every GUI test, on the offscreen platform unless told otherwise,
// on a fresh account, with the user's folders and settings replaced by test ones.
// On X11 without a display (no xvfb-run around ctest) the tests are skipped.
int main(int argc, char** argv) {
    if (AskedForX11(argc, argv) && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("No X display: the tests on X11 are skipped.\n", stderr);
        return kSkipped;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quillbox::testing::FreshAccount account;
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuillBox");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshAccountForEachTest(account));
    return RUN_ALL_TESTS();
}
