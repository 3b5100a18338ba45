// The window plays on when the reader of its standard output has gone, as
// after "sixtyfour | head -c 1".

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "UI/ClosedOutput.h"

#include <QTest>

#include <cstdio>
#include <iostream>

#include <unistd.h>

class ClosedOutputTest : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void movesArePlayedWithStandardOutputClosed();
};

namespace
{
// Standard output is a pipe whose reader has gone while it lives.
class ClosedStandardOutput
{
public:
    ClosedStandardOutput()
    {
        std::cout.flush();
        std::fflush(stdout);
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        ::close(ends[0]);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
    }
    ~ClosedStandardOutput()
    {
        if (m_saved < 0)
            return;
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        std::cout.clear();
    }
    ClosedStandardOutput(const ClosedStandardOutput&) = delete;
    ClosedStandardOutput& operator=(const ClosedStandardOutput&) = delete;

    bool isClosed() const { return m_saved >= 0; }

private:
    int m_saved = -1;
};
}

void ClosedOutputTest::movesArePlayedWithStandardOutputClosed()
{
    ignoreClosedOutput();
    QVERIFY(startGame());
    bool isPlayed = false;
    {
        const ClosedStandardOutput closed;
        QVERIFY(closed.isClosed());
        // Each move accepted is told on standard output.
        isPlayed = play({"e2", "e4", White, Pawn}) && play({"e7", "e5", Black, Pawn});
        std::cout << "after the moves" << std::endl;
    }
    QVERIFY(isPlayed);
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
}

REGISTER_QT_TEST(tst_closedoutput, ClosedOutputTest)
#include "tst_closedoutput.moc"
