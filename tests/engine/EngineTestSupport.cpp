/*
 * Helpers that let the engine tests act as the game thread and read the controlers' debug output.
 * Once installed, the message handler keeps debug texts in one list and passes the other types on
 * to the handler before it. A mutex guards that list, because messages can come from the game
 * thread while the test reads.
 */
#include "EngineTestSupport.h"

#include "Game/MoveText.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <algorithm>

namespace
{
std::mutex messagesMutex;
QStringList debugMessages;
QtMessageHandler previousHandler = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg) {
        previousHandler(type, context, text);
        return;
    }
    std::lock_guard<std::mutex> lock(messagesMutex);
    debugMessages.append(text);
}
}

CMove moveOf(const char* text, int color)
{
    return parseMove(text, color);
}

void notifyFromGameThread(QtGNUChessControler& controler, const CMove& move)
{
    std::thread gameThread([&] { controler.notify(move); });
    // Waits for notify() to return, so calls made one after another keep their order.
    gameThread.join();
}

void DebugLog::install()
{
    QLoggingCategory::setFilterRules(QStringLiteral("sixtyfour.engine.debug=true"));
    previousHandler = qInstallMessageHandler(keepMessage);
}

int DebugLog::countPasses()
{
    std::lock_guard<std::mutex> lock(messagesMutex);
    return static_cast<int>(debugMessages.count(QStringLiteral("Starting to wait")));
}

QStringList DebugLog::messages()
{
    std::lock_guard<std::mutex> lock(messagesMutex);
    return debugMessages;
}

QStringList DebugLog::lastMessages(int count)
{
    std::lock_guard<std::mutex> lock(messagesMutex);
    // With 3 messages and a count of 5 the start would be -2. It is held at 0, which gives all 3.
    return debugMessages.mid(std::max<qsizetype>(0, debugMessages.size() - count));
}
