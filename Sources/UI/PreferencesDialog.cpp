/*
 * Builds a form from the current preferences and reads the choices back from its widgets. Each
 * list entry carries an integer beside its text, and getPreferences() casts that integer back to
 * the type it came from, so the texts can be translated freely. The dialog stores nothing itself:
 * its caller reads the choices after it is accepted, and a cancelled dialog leaves everything as
 * it was.
 */
#include "PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace
{
// The lists hold plain integers, so an enum value is cast here and cast back in getPreferences();
// both must name the same enum for a field.
template <typename Value>
int numberOf(Value value)
{
    return static_cast<int>(value);
}
}

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(tr("Preferences"));
    auto* form = new QFormLayout;
    using Colors = Qt2DBoardStyle::Colors;
    m_colors = addChoices("boardColors",
                          {{tr("Brown"), numberOf(Colors::Brown)},
                           {tr("Green"), numberOf(Colors::Green)},
                           {tr("Blue"), numberOf(Colors::Blue)},
                           {tr("Grey"), numberOf(Colors::Grey)},
                           {tr("High contrast"), numberOf(Colors::HighContrast)}},
                          numberOf(current.board.colors));
    // The letter after the ampersand moves the focus to the field of this row. The letters C, P,
    // N, S, O, L and U all differ in this form; a new row needs one not yet taken.
    form->addRow(tr("Board &colours:"), m_colors);
    using Pieces = Qt2DBoardStyle::Pieces;
    m_pieces = addChoices("pieceSet",
                          {{tr("Drawings"), numberOf(Pieces::Images)}, {tr("Font symbols"), numberOf(Pieces::Symbols)}},
                          numberOf(current.board.pieces));
    form->addRow(tr("&Pieces:"), m_pieces);
    m_notation = addChoices("notation",
                            {{tr("Standard (Nf3)"), numberOf(MoveNotation::Standard)},
                             {tr("Figurine (♘f3)"), numberOf(MoveNotation::Figurine)},
                             {tr("Long (Ng1-f3)"), numberOf(MoveNotation::Long)}},
                            numberOf(current.notation));
    form->addRow(tr("&Notation:"), m_notation);
    // Here the integers are the milliseconds themselves, with 0 for no slide, so no cast is needed
    // in either direction.
    m_slide = addChoices("slide",
                         {{tr("Off"), 0},
                          {tr("Quick"), Qt2DBoardStyle::quickSlide},
                          {tr("Slow"), Qt2DBoardStyle::slowSlide}},
                         current.board.slideMilliseconds);
    form->addRow(tr("&Slide of a move:"), m_slide);
    m_coordinates = addCheck("coordinates", tr("C&oordinates around the board"), current.board.hasCoordinates);
    form->addRow(m_coordinates);
    m_legalMoves = addCheck("legalMoveDots", tr("&Legal moves of a piece picked up"), current.showsLegalMoves);
    form->addRow(m_legalMoves);
    m_sounds = addCheck("sounds", tr("So&unds"), current.hasSounds);
    form->addRow(m_sounds);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons only close the dialog with a result; exec() returns it, and the widgets keep
    // their state to be read afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

Preferences PreferencesDialog::getPreferences() const
{
    // Starts from the defaults and not from the preferences the dialog was given: a field added to
    // Preferences keeps its default unless it is also read here.
    Preferences chosen;
    chosen.board.colors = static_cast<Qt2DBoardStyle::Colors>(m_colors->currentData().toInt());
    chosen.board.pieces = static_cast<Qt2DBoardStyle::Pieces>(m_pieces->currentData().toInt());
    chosen.board.slideMilliseconds = m_slide->currentData().toInt();
    chosen.board.hasCoordinates = m_coordinates->isChecked();
    chosen.notation = static_cast<MoveNotation>(m_notation->currentData().toInt());
    chosen.showsLegalMoves = m_legalMoves->isChecked();
    chosen.hasSounds = m_sounds->isChecked();
    return chosen;
}

QComboBox* PreferencesDialog::addChoices(const char* objectName, const QList<QPair<QString, int>>& choices,
                                         int current)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(objectName));
    for (const auto& [text, value] : choices)
        combo->addItem(text, value);
    // findData() gives -1 for a value that is not in the list, which would leave the list blank;
    // the maximum turns it into 0, the first entry. A slide of a duration not offered thus shows
    // as "Off", and is read back as 0.
    combo->setCurrentIndex(std::max(0, combo->findData(current)));
    return combo;
}

QCheckBox* PreferencesDialog::addCheck(const char* objectName, const QString& text, bool isChecked)
{
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QLatin1String(objectName));
    check->setChecked(isChecked);
    return check;
}
