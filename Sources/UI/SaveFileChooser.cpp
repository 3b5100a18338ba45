#include "SaveFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const char* const suffix = "chess";
const char* const extension = ".chess";

}

QString SaveFileChooser::choose(QWidget* pParent, const QString& proposed)
{
    const QFileInfo proposedFile(proposed);
    QFileDialog dialog(pParent, tr("Save game"), proposedFile.path(), QStringLiteral("*.chess"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(suffix));
    dialog.selectFile(proposedFile.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    if (path.endsWith(QLatin1String(extension)))
        return path;
    path += QLatin1String(extension);
    if (QFileInfo::exists(path) && !confirmReplacing(pParent, path))
        return QString();
    return path;
}

bool SaveFileChooser::confirmReplacing(QWidget* pParent, const QString& path)
{
    const QString question = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    return QMessageBox::question(pParent, tr("Save game"), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}
