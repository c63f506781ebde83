// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_registry.h"

#include <QCoreApplication>
#ifdef ODNOTAKT_WIDGET_TESTS
#include <QApplication>
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<test_registry::Entry>& entries()
{
    static std::vector<test_registry::Entry> all;
    return all;
}

std::string nameOf(const char* file)
{
    std::string name(file);
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool test_registry::add(const Entry& entry)
{
    entries().push_back(entry);
    return true;
}

int main(int argc, char** argv)
{
    const test_registry::Entry* chosen = nullptr;
    if (argc >= 2)
        for (const auto& e : entries())
            if (nameOf(e.file) == argv[1])
                chosen = &e;
    if (!chosen) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]; TEST is one of:\n", argv[0]);
        for (const auto& e : entries())
            std::fprintf(stderr, "  %s\n", nameOf(e.file).c_str());
        return 2;
    }
    // QTest reads its own options after the program's name.
    argv[1] = argv[0];
    ++argv;
    --argc;
    if (chosen->before)
        chosen->before();
    switch (chosen->app) {
    case TestApp::None:
        return chosen->run(argc, argv);
    case TestApp::Core: {
        QCoreApplication app(argc, argv);
        return chosen->run(argc, argv);
    }
    case TestApp::Widgets: {
#ifdef ODNOTAKT_WIDGET_TESTS
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        return chosen->run(argc, argv);
#else
        break;
#endif
    }
    }
    std::fprintf(stderr, "%s needs a QApplication: it belongs to the GUI tests\n", argv[0]);
    return 2;
}
