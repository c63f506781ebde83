// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// The test classes of one test program, each run by its file's name:
//     odnotakt_gui_tests test_tube_window [QTest's options]
// One program per area instead of one per file: each file's own program
// linked Qt and the whole program again, and the links were most of CI's time.
enum class TestApp {
    None, // no application object: the Qt-free core
    Core, // QCoreApplication
    Widgets, // QApplication, as QTEST_MAIN makes it
};

namespace test_registry {

struct Entry {
    const char* file; // __FILE__ of the test
    TestApp app;
    int (*run)(int argc, char** argv);
    // Run before the application object exists, while the process has one
    // thread; nullptr for none.
    void (*before)();
};

bool add(const Entry& entry);

} // namespace test_registry

// In place of QTEST_MAIN and its kin, after the class.
#define ODNOTAKT_TEST_WITH(Class, app, before)                                                     \
    namespace {                                                                                    \
    const bool registered##Class = test_registry::add({__FILE__, app,                              \
        [](int argc, char** argv) {                                                                \
            Class test;                                                                            \
            return QTest::qExec(&test, argc, argv);                                                \
        },                                                                                         \
        before});                                                                                  \
    }
#define ODNOTAKT_TEST(Class, app) ODNOTAKT_TEST_WITH(Class, app, nullptr)
