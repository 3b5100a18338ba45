#pragma once

#include <QTest>

// The Qt Test classes of a folder build into one program, far quicker to
// build than a program each. Each class registers itself under the name of
// its file; the program runs the class its first argument names, with the
// application Qt Test would have given it, and passes it the Qt Test
// arguments that follow ("gui-tests tst_boardview -functions").
namespace QtTestRunner
{
enum class Application { Widgets, Core, None };
using Run = int (*)(int argc, char** argv);

bool add(const char* name, Application application, Run run);
int run(int argc, char** argv);

template <class Test>
int runTest(int argc, char** argv)
{
    Test test;
    return QTest::qExec(&test, argc, argv);
}
}

// In place of QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN.
#define QT_TEST_REGISTER(name, TestClass, application)                                                            \
    namespace                                                                                                       \
    {                                                                                                               \
    const bool registered##TestClass = QtTestRunner::add(#name, application, QtTestRunner::runTest<TestClass>);   \
    }
#define REGISTER_QT_TEST(name, TestClass) QT_TEST_REGISTER(name, TestClass, QtTestRunner::Application::Widgets)
#define REGISTER_QT_GUILESS_TEST(name, TestClass) QT_TEST_REGISTER(name, TestClass, QtTestRunner::Application::Core)
#define REGISTER_QT_APPLESS_TEST(name, TestClass) QT_TEST_REGISTER(name, TestClass, QtTestRunner::Application::None)
