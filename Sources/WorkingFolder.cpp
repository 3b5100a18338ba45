#include "WorkingFolder.h"

#include "Controlers/QtGNUChessControler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

WorkingFolder::WorkingFolder(const QString& programFolder, const QString& dataFolder)
    : m_programFolder(programFolder), m_dataFolder(dataFolder)
{
}

bool WorkingFolder::isBuildFolder() const
{
    return QFileInfo::exists(QDir(m_programFolder).filePath(QString::fromLatin1(QtGNUChessControler::enginePath)));
}

QString WorkingFolder::installedBridge() const
{
    // Relative, so that the program finds its bridge wherever the tree was installed.
    return QDir::cleanPath(QDir(m_programFolder).filePath(QStringLiteral(SIXTYFOUR_BRIDGE_FROM_PROGRAM)));
}

bool WorkingFolder::enter(QString& error) const
{
    if (isBuildFolder())
        return true;
    if (!QDir().mkpath(m_dataFolder)) {
        error = QStringLiteral("cannot create %1").arg(m_dataFolder);
        return false;
    }
    if (!QDir::setCurrent(m_dataFolder)) {
        error = QStringLiteral("cannot enter %1").arg(m_dataFolder);
        return false;
    }
    return linkBridge(error);
}

bool WorkingFolder::linkBridge(QString& error) const
{
    const QFileInfo link(QDir(m_dataFolder).filePath(QString::fromLatin1(QtGNUChessControler::enginePath)));
    // A program of the user's own stays; a link we made may point to an
    // older installation, so it is made anew.
    if (link.exists() && !link.isSymLink())
        return true;
    const QString bridge = installedBridge();
    if (link.isSymLink()) {
        if (link.symLinkTarget() == bridge && QFileInfo::exists(bridge))
            return true;
        QFile::remove(link.filePath());
    }
    // Without a bridge the new game dialog offers no engine; that is not an error.
    if (!QFileInfo::exists(bridge))
        return true;
    if (!QDir().mkpath(link.path()) || !QFile::link(bridge, link.filePath())) {
        error = QStringLiteral("cannot link %1 to %2").arg(link.filePath(), bridge);
        return false;
    }
    return true;
}
