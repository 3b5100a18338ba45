/*
 * Runs a save dialog whose default suffix follows the chosen filter, then makes sure that the path
 * returned ends in one of the two known extensions. An empty string means that nothing is to be
 * written.
 */
#include "SaveFileChooser.h"

#include "GameFileType.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace
{
// The extension without its dot, as the dialog's default suffix.
QString suffixOf(GameFileType type)
{
    // Drops the first character, the dot: ".pgn" becomes "pgn".
    return GameFiles::getExtension(type).mid(1);
}
}

QString SaveFileChooser::choose(QWidget* pParent, const QString& proposed)
{
    const QFileInfo proposedFile(proposed);
    QFileDialog dialog(pParent, tr("Save game"), proposedFile.path());
    // A proposed name that does not end as a PGN file starts the dialog on the other kind.
    const GameFileType proposedType =
        GameFiles::hasExtension(proposed, GameFileType::Pgn) ? GameFileType::Pgn : GameFileType::Chess;
    dialog.setNameFilters(GameFiles::getNameFilters());
    dialog.selectNameFilter(GameFiles::getNameFilter(proposedType));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffixOf(proposedType));
    // Without this the suffix would stay that of the proposed kind after the person picks the
    // other filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(suffixOf(GameFiles::getTypeOfFilter(filter)));
    });
    dialog.selectFile(proposedFile.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    if (GameFiles::hasExtension(path, GameFileType::Chess) || GameFiles::hasExtension(path, GameFileType::Pgn))
        return path;
    // With the PGN filter, "game.txt" becomes "game.txt.pgn". The dialog could only ask about
    // "game.txt", so the longer name is checked here.
    path += GameFiles::getExtension(GameFiles::getTypeOfFilter(dialog.selectedNameFilter()));
    if (QFileInfo::exists(path) && !confirmReplacing(pParent, path))
        return QString();
    return path;
}

bool SaveFileChooser::confirmReplacing(QWidget* pParent, const QString& path)
{
    const QString question = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    // "No" is the default button, so a hasty Enter does not replace the file.
    return QMessageBox::question(pParent, tr("Save game"), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}
