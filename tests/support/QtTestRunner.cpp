#include "QtTestRunner.h"

#include <QApplication>

#include <cassert>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
struct Entry
{
    QtTestRunner::Application application;
    QtTestRunner::Run run;
};

// Filled while the test files' objects are initialised, so built on first use.
std::map<std::string, Entry>& registry()
{
    static std::map<std::string, Entry> entries;
    return entries;
}

int runEntry(const Entry& entry, int argc, char** argv)
{
    using QtTestRunner::Application;
    switch (entry.application) {
    case Application::Widgets: {
        QApplication application(argc, argv);
        // As QTEST_MAIN does, so that fonts and sizes do not follow the screen.
        application.setAttribute(Qt::AA_Use96Dpi, true);
        return entry.run(argc, argv);
    }
    case Application::Core: {
        QCoreApplication application(argc, argv);
        return entry.run(argc, argv);
    }
    case Application::None:
        return entry.run(argc, argv);
    }
    return 2;
}
}

bool QtTestRunner::add(const char* name, Application application, Run run)
{
    const bool isNew = registry().emplace(name, Entry{application, run}).second;
    assert(isNew && "two test classes registered under one name");
    return isNew;
}

int QtTestRunner::run(int argc, char** argv)
{
    const auto found = argc > 1 ? registry().find(argv[1]) : registry().end();
    if (found == registry().end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test arguments], where TEST is one of:\n", argv[0]);
        for (const auto& [name, entry] : registry())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The window names the person at the board after their login; the tests
    // expect the name it falls back on, whoever runs them.
    qputenv("SIXTYFOUR_PLAYER_NAME", "Player");
    // Qt Test reads the arguments after the program's name as its own.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return runEntry(found->second, argc - 1, arguments.data());
}

int main(int argc, char** argv)
{
    return QtTestRunner::run(argc, argv);
}
