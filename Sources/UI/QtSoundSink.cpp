#include "QtSoundSink.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace
{
// Qt Multimedia writes a warning when it finds no sound server: a machine
// without sound is no fault of the person's, so asking says nothing.
bool hasAudioOutput()
{
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    return hasOutput;
}
}

QtSoundSink::QtSoundSink() = default;

QtSoundSink::~QtSoundSink() = default;

void QtSoundSink::play(Sound sound)
{
    // Drawn offscreen, as the window tests draw it, the window has nobody
    // in front of it. The outputs are asked each time: headphones come and
    // go while the program runs.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !hasAudioOutput())
        return;
    QSoundEffect*& effect = m_effects[static_cast<int>(sound)];
    if (!effect) {
        effect = new QSoundEffect(&m_owner);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(soundName(sound)))));
    }
    effect->play();
}
