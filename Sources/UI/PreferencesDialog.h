#pragma once

#include "Preferences.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// Settings → Preferences: a choice for each preference, filled with the
// current ones; getPreferences() gives what the person chose.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    PreferencesDialog(const Preferences& current, QWidget* pParent = nullptr);

    Preferences getPreferences() const;

private:
    // A list of choices, each with its value, the current one chosen.
    QComboBox* addChoices(const char* objectName, const QList<QPair<QString, int>>& choices, int current);
    QCheckBox* addCheck(const char* objectName, const QString& text, bool isChecked);

    QComboBox* m_colors;
    QComboBox* m_pieces;
    QComboBox* m_notation;
    QComboBox* m_slide;
    QCheckBox* m_coordinates;
    QCheckBox* m_legalMoves;
    QCheckBox* m_sounds;
};
