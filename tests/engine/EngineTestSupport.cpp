#include "EngineTestSupport.h"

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

void DebugLog::install()
{
    previousHandler = qInstallMessageHandler(keepMessage);
}

int DebugLog::countPasses()
{
    std::lock_guard<std::mutex> lock(messagesMutex);
    return static_cast<int>(debugMessages.count(QStringLiteral("Strating to wait")));
}

QStringList DebugLog::messages()
{
    std::lock_guard<std::mutex> lock(messagesMutex);
    return debugMessages;
}

QStringList DebugLog::lastMessages(int count)
{
    std::lock_guard<std::mutex> lock(messagesMutex);
    return debugMessages.mid(std::max<qsizetype>(0, debugMessages.size() - count));
}
